// The texts of the new-turn events: what the dialog says, and the picture caption and
// background the Fact Box adds. Both lists use the same keys (see EventTextKey).
#include "model/TextHolders.h"

namespace vexor {

const TStringHolder& EventTexts() {
  static const TStringHolder holder{{
      "*1",
      "The German occupation of France sends shock waves throughout the world.",
      "German troops march through the streets of Paris, as citizens look on apprehensively.",
      "*2",
      "Greenland becomes a protectorate of the United States.",
      "The government-in-exile of occupied Denmark is now based on the island.",
      "The US promises to keep Greenland out of German hands as long as Denmark is occupied.",
      "*3",
      "The United Kingdom assumes control of Iceland.",
      "Because of the strategic location of the island-nation, Great Britain does not want "
      "Iceland to fall into the Axis' hands.",
      "*4",
      "Iraq becomes an Axis minor ally after a successful pro-Axis coup there.",
      "*5",
      "After the fall of France, Spain signs a pact with Italy, and becomes an Axis ally.",
      "*6",
      "Finland proclaims an alliance with Germany.",
      "Norway and Sweden adopt a policy of non-interference, and the whole Scandinavian "
      "peninsula comes under German control.",
      "*7",
      "The Japanese begin a campaign of suicide air attacks known as Kamikaze.",
      "Japanese fighters that kamikaze are destroyed, but have double attack strength, and a "
      "greater chance of destroying enemy Battleships and Carriers.",
      "*8",
      "Tensions are high in Eastern Europe.",
      "The German military machine, slowly re-built after Germany's defeat in World War I, and "
      "recently honed in the Spanish Civil War, is on the move.",
      "On the other side of the World, the Japanese have made their imperialistic designs known.",
      "The stage is set for the greatest conflict known to man.",
      "*9",
      "British morale sinks to an all-time low after severe Axis bombing in London.",
      "As a result, the cost of all units is doubled this turn.",
      "*A",
      "After the Axis attack on the Soviet Union, Joseph Stalin proclaims the beginning of the "
      "\"Great Patriotic War\".",
      "This causes a surge in worker productivity, resulting in a reduction in unit cost of 50% "
      "for this turn.",
      "*B",
      "A democratic revolution sweeps through the Soviet Union.",
      "Joseph Stalin is assassinated during the coup.",
      "As a result, skyrocketing inflation triples cost of units this turn.",
      "Additionally, the USSR is no longer allowed to attack neutral countries.",
      "*C",
      // The dialog puts the discovering nation's name in front of this line.
      " has discovered the secret of atomic power.",
      "Atomic bombs may now be used in strategic bombing runs.",
      "*D",
      "German aviation innovation leads to improvements in fighter performance.",
      "German fighter attack and defense strength is increased by 10, and movement is "
      "increased by 1.",
      "*E",
      "Advances in German aviation technology lead to improved bomber range.",
      "German bombers movement rate is increased by 1.",
      "*F",
      "The German rocket program results in the development of the V2 rocket.",
      "England and France will receive 1-6 points of bombing damage each turn.",
      "*G",
      "Axis anti-convoy operations are stepped up.",
      "Blockading effects are doubled this turn.",
      "*H",
      "In response to severe political pressure, and after viewing the fall of France, the "
      "Balkan states surrender to Germany.",
      "*I",
      "An internal coup in Yugoslavia leads to the installation of a Soviet puppet government.",
      "The Balkans fall under the control of the USSR.",
      "*J",
      "Benito Mussolini meets less Royalist opposition, and Italy gains a one time bonus of 25 "
      "resources.",
      "*K",
      "Allied bombers concentrate more on Axis industries and do double damage this turn.",
      "*L",
      "Adolf Hitler imposes double shifts on all factory workers.",
      "Germany gains a 30 point resource bonus this turn.",
      "*M",
      "An economic boom sweeps through liberated France.",
      "France receives a 30 point resource bonus.",
      "*N",
      "Resistance fighters smuggle out French gold reserves.",
      "Production at French colonies is doubled this turn.",
      "*O",
      "Joseph Stalin broadcasts the first of many patriotic messages.",
      "He calls for all citizens to defend \"holy Russia\" against aggression.",
      "Public fervor is ignited, resulting in a bonus of 40 resources to the USSR this turn.",
      "*P",
      "Severe Russian winter imposes a 50% penalty on all attacks against zones originally "
      "owned by the USSR.",
      "*Q",
      "The US has broken the the Japanese and German codes!",
      "Since they now know what to expect, they are able to out-maneuver their opponents.",
      "The United States receives a +10 advantage in naval battles.",
  }};
  return holder;
}

const TStringHolder& EventDetails() {
  static const TStringHolder holder{{
      "*1",
      "German artillery passes beneath the Arc de Triomphe, June 1940.",
      "German troops entered Paris on June 14, 1940, after the French government had declared "
      "it an open city.",
      "For four years Parisians lived with curfews, rationing and the swastika flying over "
      "their public buildings.",
      "Food and fuel grew scarce, and many Parisians came to depend on the black market.",
      "In August 1944, as the Allied armies drew near, Hitler ordered that Paris be left to "
      "the enemy only as a field of ruins.",
      "The German commander of the city, General Dietrich von Choltitz, did not carry out the "
      "order to burn it.",
      "He surrendered Paris intact to French and Allied forces on August 25, 1944.",
      "*2",
      "Ammassallik, Greenland, served as a US air base during the War.",
      "After Germany occupied Denmark in April 1940, Greenland was cut off from its mother "
      "country.",
      "In April 1941 the Danish envoy in Washington signed an agreement that let the United "
      "States defend the island and build bases there.",
      "Britain and Canada had thought of occupying Greenland themselves, but the United States "
      "objected.",
      "Some in London suspected that the Americans meant to keep a lasting hold on the "
      "island.",
      "*3",
      "British troops come ashore at Reykjavik.",
      "Iceland, a kingdom sharing its king with Denmark, had declared itself permanently "
      "neutral.",
      "When Germany occupied Denmark in April 1940, Britain feared that German U-boats and "
      "aircraft would use the island.",
      "On May 10, 1940, British forces landed at Reykjavik without meeting resistance.",
      "Iceland's government protested, but cooperated with the occupying troops, and in July "
      "1941 American forces took over their task.",
      "*4",
      "British soldiers in Iraq, circa 1939.",
      "Iraq had been independent since 1932, but a treaty left Britain air bases and the right "
      "to move troops through the country.",
      "Resentment of British influence ran high among nationalist army officers, who looked to "
      "Germany for help.",
      "In April 1941 Rashid Ali al-Gaylani seized power in Baghdad with their support.",
      "In May 1941 Iraqi troops besieged the British air base at Habbaniya, and German aircraft "
      "flew in by way of Vichy-held Syria.",
      "British forces broke the siege and reached Baghdad at the end of May, and Rashid Ali fled "
      "the country.",
      "*5",
      "Nationalist troops during the Spanish Civil War.",
      "General Francisco Franco won the Spanish Civil War in 1939 with German and Italian help.",
      "Three years of fighting had left Spain exhausted and short of food and fuel.",
      "In June 1940 Franco changed Spain's status from neutral to non-belligerent and occupied "
      "Tangier.",
      "He met Hitler at Hendaye in October 1940, but asked for French North Africa and large "
      "supplies as the price of entering the war.",
      "Hitler found the price too high, and Franco kept putting off a decision.",
      "Spain stayed out of the war, although it sent the volunteer Blue Division to fight "
      "against the USSR.",
      "*6",
      "Finnish troops plan an ambush during the Russo-Finnish war, December 1939.",
      "The Soviet Union attacked Finland on November 30, 1939, after Finland refused to give up "
      "territory near Leningrad.",
      "The Finns held out for more than three months against a far larger army.",
      "The peace of March 1940 cost Finland about a tenth of its territory, Karelia among it.",
      "Fearing a new Soviet attack, Finland let German troops pass through its territory from "
      "the autumn of 1940.",
      "In June 1941 Finland joined the war against the USSR, which the Finns called the "
      "Continuation War.",
      "*7",
      "The USS Bunker Hill was hit by two Kamikazes within 30 seconds.",
      "The attack off Okinawa on May 11, 1945 left nearly 400 of her crew dead or missing.",
      "By late 1944 Japan had lost most of its experienced pilots and many of its carriers.",
      "Vice Admiral Takijiro Onishi then called for pilots to crash-dive their bomb-laden "
      "aircraft into American ships.",
      "The first organised Kamikaze attacks struck the US fleet off the Philippines in October "
      "1944.",
      "By the end of the war Kamikaze aircraft had sunk more than thirty Allied ships and "
      "damaged hundreds more.",
      "Several thousand Japanese airmen died in these attacks.",
      "*8",
      "German troops parade through Warsaw, Poland, September of 1939.",
      "*9",
      "St. Paul's Cathedral stands out amidst flames and smoke of surrounding buildings.",
      "From September 7, 1940, German bombers attacked London on 57 nights in a row.",
      "The Blitz against London and other British cities lasted until May 1941 and killed more "
      "than 40,000 civilians.",
      "Firefighters and volunteers saved St. Paul's, which became a symbol of the city's "
      "endurance.",
      "*A",
      "German troops advance into southern Russia.",
      "On August 23, 1939, Germany and the Soviet Union signed a pact of non-aggression and "
      "secretly divided Eastern Europe between them.",
      "For almost two years the Soviet Union supplied Germany with grain and oil.",
      "On June 22, 1941, Germany and its allies invaded the Soviet Union on a front from the "
      "Baltic to the Black Sea.",
      "In the summer of 1942 the German armies drove deep into southern Russia, towards "
      "Stalingrad and the Caucasus.",
      "*B",
      "Obviously, this event has no historical counterpart.",
      "Joseph Stalin ruled the Soviet Union as a dictator from the late 1920s until his death "
      "in 1953.",
      "His purges of the 1930s sent millions to prison camps and removed most of the Red Army's "
      "senior officers.",
      "No opposition survived that could have challenged him during the war.",
      "*C",
      "An atomic test blast in the western United States.",
      "*D",
      "A German Messerschmitt Bf-110 twin-engine fighter.",
      "*E",
      "Ju 87 Stuka dive bombers were the backbone of the German blitzkrieg against Poland, "
      "France, and the USSR.",
      "The Stuka was built by the Junkers aircraft company of Dessau.",
      "After the Nazi government forced out its founder, Hugo Junkers, the company was run by "
      "the state-appointed manager Heinrich Koppenberg and grew into one of Germany's largest "
      "aircraft makers.",
      "*F",
      "The V2 was 46 feet long and 5 feet in diameter.",
      "It carried a warhead of about one ton and came down faster than sound, so that there "
      "was no warning and no defense.",
      "More than 3,000 V2s were fired from September 1944, chiefly at London and Antwerp.",
      "German engineers had also drawn up plans for a two-stage rocket, the A9/A10, meant to "
      "reach America.",
      "After the war Wernher von Braun and many of his team went to the United States, others "
      "to the Soviet Union.",
      "Their work led to the first intercontinental missiles and the rockets of the space age.",
      "*G",
      "A German type XXI submarine U-2534.",
      "Germany began the war with fewer than 60 U-boats.",
      "It built well over a thousand more during the war, and most of them were lost.",
      "The type XXI, designed to stay submerged for long periods, came too late to go to sea "
      "in numbers.",
      "*H",
      "Yugoslav troops surrender to German forces.",
      "Under heavy German pressure, Yugoslavia joined the Axis on March 25, 1941.",
      "Two days later officers in Belgrade overthrew the government of Prince Paul, and crowds "
      "cheered the break with the Axis.",
      "Hitler ordered the country crushed, and Axis forces invaded on April 6, 1941.",
      "The Yugoslav army surrendered on April 17, and the country was divided among the Axis "
      "powers.",
      "*I",
      "Yugoslav troops surrender to German forces.",
      "Under heavy German pressure, Yugoslavia joined the Axis on March 25, 1941.",
      "Two days later officers in Belgrade overthrew the government of Prince Paul, and crowds "
      "cheered the break with the Axis.",
      "Hitler ordered the country crushed, and Axis forces invaded on April 6, 1941.",
      "The Yugoslav army surrendered on April 17, and the country was divided among the Axis "
      "powers.",
      "*J",
      "Benito Mussolini addresses a crowd.",
      "After the Allied landings in Sicily, the Fascist Grand Council turned against Mussolini, "
      "and on July 25, 1943 the King had him arrested.",
      "In September 1943 German commandos freed him from a mountain hotel on the Gran Sasso.",
      "He then led a German-backed puppet state in northern Italy.",
      "In April 1945 Italian partisans captured him near Lake Como and shot him.",
      "*K",
      "B-17 Flying Fortresses on a bombing mission over a German city.",
      "The B-17 was famous for bringing its crews home despite heavy battle damage.",
      "Boeing, Douglas and Lockheed-Vega built 12,731 of them.",
      "*L",
      "Adolf Hitler at a party rally.",
      "In the elections of July 1932 the Nazi party became the largest party in the German "
      "parliament.",
      "On January 30, 1933, President Hindenburg appointed Hitler chancellor, and within months "
      "every other party was banned.",
      "When Hindenburg died in August 1934, Hitler took the powers of the president as well and "
      "became the sole ruler of Germany.",
      "*M",
      "French resistance fighters gather after the liberation of France.",
      "The Maquis were bands of resistance fighters who hid in the forests and mountains of "
      "France.",
      "Many of them were young men avoiding forced labour in Germany.",
      "Armed with weapons dropped by Allied aircraft, they sabotaged railways and attacked "
      "German troops.",
      "In June 1944 their attacks delayed German reinforcements on their way to Normandy.",
      "*N",
      "Vichy French troops march alongside their British captors in Syria, 1941.",
      "*O",
      "Joseph Stalin with his foreign commissar, Vyacheslav Molotov.",
      "It was Molotov who told the Soviet people of the German invasion by radio on June 22, "
      "1941.",
      "Stalin himself spoke to the nation on July 3, 1941, calling for a patriotic war in which "
      "nothing was to be left to the enemy.",
      "His broadcasts appealed to Russian patriotism and history rather than to communist "
      "doctrine.",
      "*P",
      "Italian forces struggle against the severe winter of Russia.",
      "In the winter of 1942-43 temperatures on the Don and the Volga often fell below minus "
      "thirty degrees.",
      "The Volga froze at Stalingrad, and Soviet trucks crossed the ice to supply the city's "
      "defenders.",
      "*Q",
      "Sensitive German radio transmissions during the war were coded with the aid of the "
      "Enigma machine.",
      "Its rotating wheels scrambled every letter anew, and the Germans believed its code "
      "could not be broken.",
      "Polish mathematicians first read Enigma messages in the 1930s and shared their work with "
      "Britain and France in 1939.",
      "In May 1941 the Royal Navy captured the submarine U-110 together with its Enigma machine "
      "and code books.",
      "In June 1944 the US Navy captured U-505 off West Africa with her Enigma and codes on "
      "board.",
      "In the Pacific, American codebreakers read Japanese naval signals, which led to the "
      "victory at Midway.",
  }};
  return holder;
}

char EventTextKey(int event, bool balkansToGermany) {
  if (event == 1) return '1';
  if (event >= 3 && event <= 10) return static_cast<char>('2' + (event - 3));
  if (event >= 11 && event <= 17) return static_cast<char>('A' + (event - 11));
  if (event == 18) return balkansToGermany ? 'H' : 'I';
  if (event >= 19 && event <= 26) return static_cast<char>('J' + (event - 19));
  return '\0';
}

std::vector<std::string> KeyedLines(const TStringHolder& holder, char key) {
  const std::string opener{'*', key};
  std::vector<std::string> lines;
  bool inside = false;
  for (const std::string& line : holder.Strings) {
    if (inside) {
      if (!line.empty() && line[0] == '*') break;
      lines.push_back(line);
    } else if (line == opener) {
      inside = true;
    }
  }
  return lines;
}

}  // namespace vexor
