// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the new-turn events: what the dialog says, and the picture caption and
// background the Fact Box adds. Both lists use the same keys (see EventTextKey).
#include "model/TextHolders.h"
#include "model/TranslateMarker.h"

namespace vexor {

// The lines form blocks: a key line of '*' and one character, then the texts for that key, up to
// the next key line. KeyedLines finds a block by its key, so the order of the blocks does not
// matter to it, but the texts of a block come back in the order written here. Each key that
// EventTextKey can return, '1' to '9' and 'A' to 'Q', has a block here and one in EventDetails. A
// new event needs its number mapped there and a block in both lists, or its lookup comes back
// empty.
const TStringHolder& EventTexts() {
  // Built on the first call and kept until the program ends, so the strings are made once.
  // QT_TRANSLATE_NOOP yields the literal unchanged and only marks it for the translation tools
  // under the given context. The holder therefore keeps the English source text, and a translation
  // is found by that context and the exact wording: rewording a line cuts it off from its existing
  // translations. Key lines carry no mark, because they are compared with the key and must read
  // the same in every language.
  static const TStringHolder holder{{
      "*1",
      QT_TRANSLATE_NOOP("EventTexts", "The German occupation of France sends shock waves throughout the world."),
      QT_TRANSLATE_NOOP("EventTexts",
                        "German troops march through the streets of Paris, as citizens look on apprehensively."),
      "*2",
      QT_TRANSLATE_NOOP("EventTexts", "Greenland becomes a protectorate of the United States."),
      QT_TRANSLATE_NOOP("EventTexts", "The government-in-exile of occupied Denmark is now based on the island."),
      QT_TRANSLATE_NOOP("EventTexts",
                        "The US promises to keep Greenland out of German hands as long as Denmark is occupied."),
      "*3",
      QT_TRANSLATE_NOOP("EventTexts", "The United Kingdom assumes control of Iceland."),
      QT_TRANSLATE_NOOP("EventTexts",
                        "Because of the strategic location of the island-nation, Great Britain does not want "
                        "Iceland to fall into the Axis' hands."),
      "*4",
      QT_TRANSLATE_NOOP("EventTexts", "Iraq becomes an Axis minor ally after a successful pro-Axis coup there."),
      "*5",
      QT_TRANSLATE_NOOP("EventTexts",
                        "After the fall of France, Spain signs a pact with Italy, and becomes an Axis ally."),
      "*6",
      QT_TRANSLATE_NOOP("EventTexts", "Finland proclaims an alliance with Germany."),
      QT_TRANSLATE_NOOP("EventTexts",
                        "Norway and Sweden adopt a policy of non-interference, and the whole Scandinavian "
                        "peninsula comes under German control."),
      "*7",
      QT_TRANSLATE_NOOP("EventTexts", "The Japanese begin a campaign of suicide air attacks known as Kamikaze."),
      QT_TRANSLATE_NOOP("EventTexts",
                        "Japanese fighters that kamikaze are destroyed, but have double attack strength, and a "
                        "greater chance of destroying enemy Battleships and Carriers."),
      "*8",
      QT_TRANSLATE_NOOP("EventTexts", "Tensions are high in Eastern Europe."),
      QT_TRANSLATE_NOOP("EventTexts",
                        "The German military machine, slowly re-built after Germany's defeat in World War I, and "
                        "recently honed in the Spanish Civil War, is on the move."),
      QT_TRANSLATE_NOOP("EventTexts",
                        "On the other side of the World, the Japanese have made their imperialistic designs known."),
      QT_TRANSLATE_NOOP("EventTexts", "The stage is set for the greatest conflict known to man."),
      "*9",
      QT_TRANSLATE_NOOP("EventTexts", "British morale sinks to an all-time low after severe Axis bombing in London."),
      QT_TRANSLATE_NOOP("EventTexts", "As a result, the cost of all units is doubled this turn."),
      "*A",
      QT_TRANSLATE_NOOP("EventTexts",
                        "After the Axis attack on the Soviet Union, Joseph Stalin proclaims the beginning of the "
                        "\"Great Patriotic War\"."),
      QT_TRANSLATE_NOOP("EventTexts",
                        "This causes a surge in worker productivity, resulting in a reduction in unit cost of 50% "
                        "for this turn."),
      "*B",
      QT_TRANSLATE_NOOP("EventTexts", "A democratic revolution sweeps through the Soviet Union."),
      QT_TRANSLATE_NOOP("EventTexts", "Joseph Stalin is assassinated during the coup."),
      QT_TRANSLATE_NOOP("EventTexts", "As a result, skyrocketing inflation triples cost of units this turn."),
      QT_TRANSLATE_NOOP("EventTexts", "Additionally, the USSR is no longer allowed to attack neutral countries."),
      "*C",
      // The dialog puts the discovering nation's name in front of this line.
      //: piece of an older sentence (whole: NewTurnEvents, "%1 has discovered the secret of atomic power."); keep its
      //: blanks
      QT_TRANSLATE_NOOP("EventTexts", " has discovered the secret of atomic power."),
      QT_TRANSLATE_NOOP("EventTexts", "Atomic bombs may now be used in strategic bombing runs."),
      "*D",
      QT_TRANSLATE_NOOP("EventTexts", "German aviation innovation leads to improvements in fighter performance."),
      QT_TRANSLATE_NOOP("EventTexts",
                        "German fighter attack and defense strength is increased by 10, and movement is "
                        "increased by 1."),
      "*E",
      QT_TRANSLATE_NOOP("EventTexts", "Advances in German aviation technology lead to improved bomber range."),
      QT_TRANSLATE_NOOP("EventTexts", "German bombers movement rate is increased by 1."),
      "*F",
      QT_TRANSLATE_NOOP("EventTexts", "The German rocket program results in the development of the V2 rocket."),
      QT_TRANSLATE_NOOP("EventTexts", "England and France will receive 1-6 points of bombing damage each turn."),
      "*G",
      QT_TRANSLATE_NOOP("EventTexts", "Axis anti-convoy operations are stepped up."),
      QT_TRANSLATE_NOOP("EventTexts", "Blockading effects are doubled this turn."),
      "*H",
      QT_TRANSLATE_NOOP("EventTexts",
                        "In response to severe political pressure, and after viewing the fall of France, the "
                        "Balkan states surrender to Germany."),
      "*I",
      QT_TRANSLATE_NOOP("EventTexts",
                        "An internal coup in Yugoslavia leads to the installation of a Soviet puppet government."),
      QT_TRANSLATE_NOOP("EventTexts", "The Balkans fall under the control of the USSR."),
      "*J",
      QT_TRANSLATE_NOOP("EventTexts",
                        "Benito Mussolini meets less Royalist opposition, and Italy gains a one time bonus of 25 "
                        "resources."),
      "*K",
      QT_TRANSLATE_NOOP("EventTexts",
                        "Allied bombers concentrate more on Axis industries and do double damage this turn."),
      "*L",
      QT_TRANSLATE_NOOP("EventTexts", "Adolf Hitler imposes double shifts on all factory workers."),
      QT_TRANSLATE_NOOP("EventTexts", "Germany gains a 30 point resource bonus this turn."),
      "*M",
      QT_TRANSLATE_NOOP("EventTexts", "An economic boom sweeps through liberated France."),
      QT_TRANSLATE_NOOP("EventTexts", "France receives a 30 point resource bonus."),
      "*N",
      QT_TRANSLATE_NOOP("EventTexts", "Resistance fighters smuggle out French gold reserves."),
      QT_TRANSLATE_NOOP("EventTexts", "Production at French colonies is doubled this turn."),
      "*O",
      QT_TRANSLATE_NOOP("EventTexts", "Joseph Stalin broadcasts the first of many patriotic messages."),
      QT_TRANSLATE_NOOP("EventTexts", "He calls for all citizens to defend \"holy Russia\" against aggression."),
      QT_TRANSLATE_NOOP("EventTexts",
                        "Public fervor is ignited, resulting in a bonus of 40 resources to the USSR this turn."),
      "*P",
      QT_TRANSLATE_NOOP("EventTexts",
                        "Severe Russian winter imposes a 50% penalty on all attacks against zones originally "
                        "owned by the USSR."),
      "*Q",
      QT_TRANSLATE_NOOP("EventTexts", "The US has broken the the Japanese and German codes!"),
      QT_TRANSLATE_NOOP("EventTexts",
                        "Since they now know what to expect, they are able to out-maneuver their opponents."),
      QT_TRANSLATE_NOOP("EventTexts", "The United States receives a +10 advantage in naval battles."),
  }};
  // The reference stays valid for the rest of the run, and it is const because the same holder
  // serves every call. Amounts in the texts, such as the 25 resources under "*J", are words only:
  // nothing here reads them as numbers, so when an event's effect changes, its sentence has to be
  // changed by hand.
  return holder;
}

// Same layout and keys as EventTexts. The first line of a block is the picture's caption and the
// lines after it are background; only the position tells them apart, so a new line must not go in
// front of the caption. Blocks 8, C, D and N hold a caption alone, so a caller has to cope with no
// background. H and I, the two outcomes of event 18, carry the same five lines here although their
// EventTexts differ: a correction to one belongs in the other too.
const TStringHolder& EventDetails() {
  // A long text is written as adjacent literals, which C++ joins into one entry; the blank at the
  // end of a piece is the only space between the words at the seam. The comma after each entry
  // matters for the same reason. Without the one before "*2", the last text of block 1 and that
  // key line would merge without a compile error: key '2' would find nothing, and key '1' would
  // also collect the texts about Greenland, up to "*3".
  static const TStringHolder holder{{
      "*1",
      QT_TRANSLATE_NOOP("EventDetails", "German artillery passes beneath the Arc de Triomphe, June 1940."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "German troops entered Paris on June 14, 1940, after the French government had declared "
                        "it an open city."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "For four years Parisians lived with curfews, rationing and the swastika flying over "
                        "their public buildings."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Food and fuel grew scarce, and many Parisians came to depend on the black market."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "In August 1944, as the Allied armies drew near, Hitler ordered that Paris be left to "
                        "the enemy only as a field of ruins."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "The German commander of the city, General Dietrich von Choltitz, did not carry out the "
                        "order to burn it."),
      QT_TRANSLATE_NOOP("EventDetails", "He surrendered Paris intact to French and Allied forces on August 25, 1944."),
      "*2",
      QT_TRANSLATE_NOOP("EventDetails", "Ammassallik, Greenland, served as a US air base during the War."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "After Germany occupied Denmark in April 1940, Greenland was cut off from its mother "
                        "country."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "In April 1941 the Danish envoy in Washington signed an agreement that let the United "
                        "States defend the island and build bases there."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Britain and Canada had thought of occupying Greenland themselves, but the United States "
                        "objected."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Some in London suspected that the Americans meant to keep a lasting hold on the "
                        "island."),
      "*3",
      QT_TRANSLATE_NOOP("EventDetails", "British troops come ashore at Reykjavik."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Iceland, a kingdom sharing its king with Denmark, had declared itself permanently "
                        "neutral."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "When Germany occupied Denmark in April 1940, Britain feared that German U-boats and "
                        "aircraft would use the island."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "On May 10, 1940, British forces landed at Reykjavik without meeting resistance."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Iceland's government protested, but cooperated with the occupying troops, and in July "
                        "1941 American forces took over their task."),
      "*4",
      QT_TRANSLATE_NOOP("EventDetails", "British soldiers in Iraq, circa 1939."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Iraq had been independent since 1932, but a treaty left Britain air bases and the right "
                        "to move troops through the country."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Resentment of British influence ran high among nationalist army officers, who looked to "
                        "Germany for help."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "In April 1941 Rashid Ali al-Gaylani seized power in Baghdad with their support."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "In May 1941 Iraqi troops besieged the British air base at Habbaniya, and German aircraft "
                        "flew in by way of Vichy-held Syria."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "British forces broke the siege and reached Baghdad at the end of May, and Rashid Ali fled "
                        "the country."),
      "*5",
      QT_TRANSLATE_NOOP("EventDetails", "Nationalist troops during the Spanish Civil War."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "General Francisco Franco won the Spanish Civil War in 1939 with German and Italian help."),
      QT_TRANSLATE_NOOP("EventDetails", "Three years of fighting had left Spain exhausted and short of food and fuel."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "In June 1940 Franco changed Spain's status from neutral to non-belligerent and occupied "
                        "Tangier."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "He met Hitler at Hendaye in October 1940, but asked for French North Africa and large "
                        "supplies as the price of entering the war."),
      QT_TRANSLATE_NOOP("EventDetails", "Hitler found the price too high, and Franco kept putting off a decision."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Spain stayed out of the war, although it sent the volunteer Blue Division to fight "
                        "against the USSR."),
      "*6",
      QT_TRANSLATE_NOOP("EventDetails", "Finnish troops plan an ambush during the Russo-Finnish war, December 1939."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "The Soviet Union attacked Finland on November 30, 1939, after Finland refused to give up "
                        "territory near Leningrad."),
      QT_TRANSLATE_NOOP("EventDetails", "The Finns held out for more than three months against a far larger army."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "The peace of March 1940 cost Finland about a tenth of its territory, Karelia among it."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Fearing a new Soviet attack, Finland let German troops pass through its territory from "
                        "the autumn of 1940."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "In June 1941 Finland joined the war against the USSR, which the Finns called the "
                        "Continuation War."),
      "*7",
      QT_TRANSLATE_NOOP("EventDetails", "The USS Bunker Hill was hit by two Kamikazes within 30 seconds."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "The attack off Okinawa on May 11, 1945 left nearly 400 of her crew dead or missing."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "By late 1944 Japan had lost most of its experienced pilots and many of its carriers."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Vice Admiral Takijiro Onishi then called for pilots to crash-dive their bomb-laden "
                        "aircraft into American ships."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "The first organised Kamikaze attacks struck the US fleet off the Philippines in October "
                        "1944."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "By the end of the war Kamikaze aircraft had sunk more than thirty Allied ships and "
                        "damaged hundreds more."),
      QT_TRANSLATE_NOOP("EventDetails", "Several thousand Japanese airmen died in these attacks."),
      "*8",
      QT_TRANSLATE_NOOP("EventDetails", "German troops parade through Warsaw, Poland, September of 1939."),
      "*9",
      QT_TRANSLATE_NOOP("EventDetails",
                        "St. Paul's Cathedral stands out amidst flames and smoke of surrounding buildings."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "From September 7, 1940, German bombers attacked London on 57 nights in a row."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "The Blitz against London and other British cities lasted until May 1941 and killed more "
                        "than 40,000 civilians."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Firefighters and volunteers saved St. Paul's, which became a symbol of the city's "
                        "endurance."),
      "*A",
      QT_TRANSLATE_NOOP("EventDetails", "German troops advance into southern Russia."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "On August 23, 1939, Germany and the Soviet Union signed a pact of non-aggression and "
                        "secretly divided Eastern Europe between them."),
      QT_TRANSLATE_NOOP("EventDetails", "For almost two years the Soviet Union supplied Germany with grain and oil."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "On June 22, 1941, Germany and its allies invaded the Soviet Union on a front from the "
                        "Baltic to the Black Sea."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "In the summer of 1942 the German armies drove deep into southern Russia, towards "
                        "Stalingrad and the Caucasus."),
      "*B",
      QT_TRANSLATE_NOOP("EventDetails", "Obviously, this event has no historical counterpart."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Joseph Stalin ruled the Soviet Union as a dictator from the late 1920s until his death "
                        "in 1953."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "His purges of the 1930s sent millions to prison camps and removed most of the Red Army's "
                        "senior officers."),
      QT_TRANSLATE_NOOP("EventDetails", "No opposition survived that could have challenged him during the war."),
      "*C",
      QT_TRANSLATE_NOOP("EventDetails", "An atomic test blast in the western United States."),
      "*D",
      QT_TRANSLATE_NOOP("EventDetails", "A German Messerschmitt Bf-110 twin-engine fighter."),
      "*E",
      QT_TRANSLATE_NOOP("EventDetails",
                        "Ju 87 Stuka dive bombers were the backbone of the German blitzkrieg against Poland, "
                        "France, and the USSR."),
      QT_TRANSLATE_NOOP("EventDetails", "The Stuka was built by the Junkers aircraft company of Dessau."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "After the Nazi government forced out its founder, Hugo Junkers, the company was run by "
                        "the state-appointed manager Heinrich Koppenberg and grew into one of Germany's largest "
                        "aircraft makers."),
      "*F",
      QT_TRANSLATE_NOOP("EventDetails", "The V2 was 46 feet long and 5 feet in diameter."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "It carried a warhead of about one ton and came down faster than sound, so that there "
                        "was no warning and no defense."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "More than 3,000 V2s were fired from September 1944, chiefly at London and Antwerp."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "German engineers had also drawn up plans for a two-stage rocket, the A9/A10, meant to "
                        "reach America."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "After the war Wernher von Braun and many of his team went to the United States, others "
                        "to the Soviet Union."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Their work led to the first intercontinental missiles and the rockets of the space age."),
      "*G",
      QT_TRANSLATE_NOOP("EventDetails", "A German type XXI submarine U-2534."),
      QT_TRANSLATE_NOOP("EventDetails", "Germany began the war with fewer than 60 U-boats."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "It built well over a thousand more during the war, and most of them were lost."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "The type XXI, designed to stay submerged for long periods, came too late to go to sea "
                        "in numbers."),
      "*H",
      QT_TRANSLATE_NOOP("EventDetails", "Yugoslav troops surrender to German forces."),
      QT_TRANSLATE_NOOP("EventDetails", "Under heavy German pressure, Yugoslavia joined the Axis on March 25, 1941."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Two days later officers in Belgrade overthrew the government of Prince Paul, and crowds "
                        "cheered the break with the Axis."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Hitler ordered the country crushed, and Axis forces invaded on April 6, 1941."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "The Yugoslav army surrendered on April 17, and the country was divided among the Axis "
                        "powers."),
      "*I",
      QT_TRANSLATE_NOOP("EventDetails", "Yugoslav troops surrender to German forces."),
      QT_TRANSLATE_NOOP("EventDetails", "Under heavy German pressure, Yugoslavia joined the Axis on March 25, 1941."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Two days later officers in Belgrade overthrew the government of Prince Paul, and crowds "
                        "cheered the break with the Axis."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Hitler ordered the country crushed, and Axis forces invaded on April 6, 1941."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "The Yugoslav army surrendered on April 17, and the country was divided among the Axis "
                        "powers."),
      "*J",
      QT_TRANSLATE_NOOP("EventDetails", "Benito Mussolini addresses a crowd."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "After the Allied landings in Sicily, the Fascist Grand Council turned against Mussolini, "
                        "and on July 25, 1943 the King had him arrested."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "In September 1943 German commandos freed him from a mountain hotel on the Gran Sasso."),
      QT_TRANSLATE_NOOP("EventDetails", "He then led a German-backed puppet state in northern Italy."),
      QT_TRANSLATE_NOOP("EventDetails", "In April 1945 Italian partisans captured him near Lake Como and shot him."),
      "*K",
      QT_TRANSLATE_NOOP("EventDetails", "B-17 Flying Fortresses on a bombing mission over a German city."),
      QT_TRANSLATE_NOOP("EventDetails", "The B-17 was famous for bringing its crews home despite heavy battle damage."),
      QT_TRANSLATE_NOOP("EventDetails", "Boeing, Douglas and Lockheed-Vega built 12,731 of them."),
      "*L",
      QT_TRANSLATE_NOOP("EventDetails", "Adolf Hitler at a party rally."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "In the elections of July 1932 the Nazi party became the largest party in the German "
                        "parliament."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "On January 30, 1933, President Hindenburg appointed Hitler chancellor, and within months "
                        "every other party was banned."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "When Hindenburg died in August 1934, Hitler took the powers of the president as well and "
                        "became the sole ruler of Germany."),
      "*M",
      QT_TRANSLATE_NOOP("EventDetails", "French resistance fighters gather after the liberation of France."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "The Maquis were bands of resistance fighters who hid in the forests and mountains of "
                        "France."),
      QT_TRANSLATE_NOOP("EventDetails", "Many of them were young men avoiding forced labour in Germany."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Armed with weapons dropped by Allied aircraft, they sabotaged railways and attacked "
                        "German troops."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "In June 1944 their attacks delayed German reinforcements on their way to Normandy."),
      "*N",
      QT_TRANSLATE_NOOP("EventDetails", "Vichy French troops march alongside their British captors in Syria, 1941."),
      "*O",
      QT_TRANSLATE_NOOP("EventDetails", "Joseph Stalin with his foreign commissar, Vyacheslav Molotov."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "It was Molotov who told the Soviet people of the German invasion by radio on June 22, "
                        "1941."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Stalin himself spoke to the nation on July 3, 1941, calling for a patriotic war in which "
                        "nothing was to be left to the enemy."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "His broadcasts appealed to Russian patriotism and history rather than to communist "
                        "doctrine."),
      "*P",
      QT_TRANSLATE_NOOP("EventDetails", "Italian forces struggle against the severe winter of Russia."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "In the winter of 1942-43 temperatures on the Don and the Volga often fell below minus "
                        "thirty degrees."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "The Volga froze at Stalingrad, and Soviet trucks crossed the ice to supply the city's "
                        "defenders."),
      "*Q",
      QT_TRANSLATE_NOOP("EventDetails",
                        "Sensitive German radio transmissions during the war were coded with the aid of the "
                        "Enigma machine."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Its rotating wheels scrambled every letter anew, and the Germans believed its code "
                        "could not be broken."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "Polish mathematicians first read Enigma messages in the 1930s and shared their work with "
                        "Britain and France in 1939."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "In May 1941 the Royal Navy captured the submarine U-110 together with its Enigma machine "
                        "and code books."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "In June 1944 the US Navy captured U-505 off West Africa with her Enigma and codes on "
                        "board."),
      QT_TRANSLATE_NOOP("EventDetails",
                        "In the Pacific, American codebreakers read Japanese naval signals, which led to the "
                        "victory at Midway."),
  }};
  // The holder is handed out whole, key lines included; KeyedLines picks one block from it. The
  // two lists need not match in length: key 'H' gives five lines here and one from EventTexts,
  // while 'D' gives one here and two there.
  return holder;
}

// Turns an event number into the character that follows '*' in both lists. The numbers fall into
// runs, and within a run the key is the run's first character plus the distance from its first
// number: 3 to 10 give '2' to '9', 11 to 17 give 'A' to 'G', 19 to 26 give 'J' to 'Q'. Event 18
// alone has two keys, chosen by balkansToGermany; for other numbers the flag has no effect.
// Renumbering an event or renaming a key line must keep this mapping and both lists in step.
char EventTextKey(int event, bool balkansToGermany) {
  // Event 1 stands apart because 2 has no key, so from 3 on the number is one ahead of its digit.
  // Put through the next formula, 1 would give '2' - 2, which is '0', and no block has that key.
  if (event == 1) return '1';
  // Event 7 gives '2' + 4, which is '6', the block on Finland's alliance with Germany. Event 10
  // gives '9', the last digit; one more would land on ':' in ASCII, so letters take over at 11.
  // Adding an int to a char makes an int, hence the cast back.
  if (event >= 3 && event <= 10) return static_cast<char>('2' + (event - 3));
  // Event 13 gives 'A' + 2, which is 'C', the discovery of atomic power. The sum relies on the
  // capital letters being consecutive, as they are in ASCII. The run stops at 17 because the next
  // number takes two letters.
  if (event >= 11 && event <= 17) return static_cast<char>('A' + (event - 11));
  // Both outcomes of the Balkan event share number 18. With the flag set the key is 'H', where the
  // Balkan states surrender to Germany; without it the key is 'I', where they come under the
  // control of the USSR. The flag must tell the outcome that really took place, or the player
  // reads the opposite one.
  if (event == 18) return balkansToGermany ? 'H' : 'I';
  // Because 18 used up two letters, the letters are shifted by one from here on. The formula for
  // 11 to 17 would give 'A' + 8 for event 19, which is 'I' and already taken by the second Balkan
  // text; starting again at 'J' avoids that. Event 26 gives 'J' + 7, which is 'Q', the last block
  // of both lists. A further event needs a new upper bound here as well as its two blocks.
  if (event >= 19 && event <= 26) return static_cast<char>('J' + (event - 19));
  // Reached by 2, by numbers below 1 and by numbers above 26. The NUL can be passed on to
  // KeyedLines as it is: no key line of the two lists matches it, so the result is an empty list
  // and not the text of some other event.
  return '\0';
}

// Copies the texts of one block in a single pass: lines are skipped up to the opener, then
// collected up to the next line that starts with '*' or to the end of the holder. The key line
// itself is left out, and the texts come back as stored, in the source language. A key that does
// not occur and a key with no text beneath it both give an empty vector, so the caller cannot tell
// the two apart.
std::vector<std::string> KeyedLines(const TStringHolder& holder, char key) {
  // The braces make a two-character string of '*' and the key. This holds for a NUL key as well:
  // the string still has length two, while a line made from a plain literal ends before a NUL, so
  // the two cannot be equal. Parentheses would change the meaning to a repeat count and a
  // character: '*' is 42 in ASCII, and the opener would be the key repeated 42 times.
  const std::string opener{'*', key};
  // Holds copies, so the caller owns the result and may translate or join the lines without
  // touching the shared holder.
  std::vector<std::string> lines;
  // False while the opener is being looked for, true from then on. It is not set back, because the
  // end of the block leaves the loop. So at most one block is collected: should a key occur twice,
  // the first block wins and the second is not reached.
  bool inside = false;
  // The search runs from the top on each call, so a lookup of 'Q' passes over all the other blocks
  // first. Going by const reference avoids copying the lines that are skipped; only collected
  // texts are copied.
  for (const std::string& line : holder.Strings) {
    // Once the block is open, a line is judged by its first character alone and no longer compared
    // with the opener. The opener itself does not get in here: it sets the flag in the other
    // branch, and collecting starts with the line after it.
    if (inside) {
      // Any leading '*' ends the block, whether or not the character after it is a known key. A
      // text must therefore not start with an asterisk, or it and the rest of its block would be
      // lost; one further inside the text does no harm. An empty line is not an end mark and is
      // kept as a text. Block 'Q' has no key line after it and ends with the loop.
      if (!line.empty() && line[0] == '*') break;
      // The line goes in untrimmed. The first text under "*C" depends on this: it opens with a
      // blank that separates it from the nation's name put in front, and without the blank the two
      // words would run together.
      lines.push_back(line);
    } else if (line == opener) {
      // Only an exact match opens a block: the same two characters, letter case included, and
      // nothing after them. For key 'A' neither "*a" nor a key line with a trailing blank would be
      // found, and the event would come back without text.
      inside = true;
    }
  }
  // Traced for event 13: EventTextKey gives 'C', the opener is "*C", and collecting stops at "*D".
  // EventTexts then yields two lines, and EventDetails yields just the caption.
  return lines;
}

}  // namespace vexor
