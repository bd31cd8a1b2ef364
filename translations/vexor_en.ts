<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AntiAircraft</name>
    <message>
        <source>%1 Destroyed by AA Fire!</source>
        <comment>%1: the aircraft lost, e.g. &quot;2 fighters&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtomicBomb</name>
    <message>
        <source>%1&apos;s Value is reduced by %2</source>
        <comment>message box after an atomic bomb: %1 the zone, %2 the loss of value</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Bombardment</name>
    <message>
        <source>%1 eliminated by Shore Bombardment!</source>
        <comment>%1: the land units lost, e.g. &quot;2 infantry, 1 armor&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildInstallation</name>
    <message numerus="yes">
        <source>Build a Factory for %n Resources</source>
        <comment>question; %n the price</comment>
        <translation>
            <numerusform>Build a Factory for %n Resource</numerusform>
            <numerusform>Build a Factory for %n Resources</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Build an AA-Gun for %n Resources</source>
        <comment>question; %n the price</comment>
        <translation>
            <numerusform>Build an AA-Gun for %n Resource</numerusform>
            <numerusform>Build an AA-Gun for %n Resources</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Build an Airfield for %n Resources</source>
        <comment>question; %n the price</comment>
        <translation>
            <numerusform>Build an Airfield for %n Resource</numerusform>
            <numerusform>Build an Airfield for %n Resources</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Turn %1, %2 %3</source>
        <comment>a game turn (all seven nations), not a nation&apos;s turn: %1 its number, %2 the season, %3 the year</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComputerLevels</name>
    <message>
        <source>Standard</source>
        <extracomment>how strongly a computer player plays</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>how strongly a computer player plays: the stronger level</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>how strongly a computer player plays: the strongest level, which looks ahead over many possible futures</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComputerLog</name>
    <message>
        <source>%1 forces attack %2!</source>
        <comment>forces</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 forces have conquered %2!</source>
        <comment>forces</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fleet engages enemy fleet near %2!</source>
        <comment>fleet</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fleet engages enemy fleet!</source>
        <comment>fleet</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 air units engage enemy fleet near %2!</source>
        <comment>air units</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 air units engage enemy fleet!</source>
        <comment>air units</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Bombers have bombed %2!</source>
        <comment>bombers</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComputerPlayer</name>
    <message>
        <source>%1 Computer Player is Acting ...</source>
        <comment>the computer player</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Computer Player has Completed its Turn</source>
        <comment>the computer player</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventDetails</name>
    <message>
        <source>German artillery passes beneath the Arc de Triomphe, June 1940.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German troops entered Paris on June 14, 1940, after the French government had declared it an open city.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For four years Parisians lived with curfews, rationing and the swastika flying over their public buildings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food and fuel grew scarce, and many Parisians came to depend on the black market.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In August 1944, as the Allied armies drew near, Hitler ordered that Paris be left to the enemy only as a field of ruins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The German commander of the city, General Dietrich von Choltitz, did not carry out the order to burn it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He surrendered Paris intact to French and Allied forces on August 25, 1944.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ammassallik, Greenland, served as a US air base during the War.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After Germany occupied Denmark in April 1940, Greenland was cut off from its mother country.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In April 1941 the Danish envoy in Washington signed an agreement that let the United States defend the island and build bases there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Britain and Canada had thought of occupying Greenland themselves, but the United States objected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some in London suspected that the Americans meant to keep a lasting hold on the island.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British troops come ashore at Reykjavik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iceland, a kingdom sharing its king with Denmark, had declared itself permanently neutral.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Germany occupied Denmark in April 1940, Britain feared that German U-boats and aircraft would use the island.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On May 10, 1940, British forces landed at Reykjavik without meeting resistance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iceland&apos;s government protested, but cooperated with the occupying troops, and in July 1941 American forces took over their task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British soldiers in Iraq, circa 1939.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iraq had been independent since 1932, but a treaty left Britain air bases and the right to move troops through the country.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resentment of British influence ran high among nationalist army officers, who looked to Germany for help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In April 1941 Rashid Ali al-Gaylani seized power in Baghdad with their support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In May 1941 Iraqi troops besieged the British air base at Habbaniya, and German aircraft flew in by way of Vichy-held Syria.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British forces broke the siege and reached Baghdad at the end of May, and Rashid Ali fled the country.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationalist troops during the Spanish Civil War.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Francisco Franco won the Spanish Civil War in 1939 with German and Italian help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three years of fighting had left Spain exhausted and short of food and fuel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In June 1940 Franco changed Spain&apos;s status from neutral to non-belligerent and occupied Tangier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He met Hitler at Hendaye in October 1940, but asked for French North Africa and large supplies as the price of entering the war.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hitler found the price too high, and Franco kept putting off a decision.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spain stayed out of the war, although it sent the volunteer Blue Division to fight against the USSR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnish troops plan an ambush during the Russo-Finnish war, December 1939.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Soviet Union attacked Finland on November 30, 1939, after Finland refused to give up territory near Leningrad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Finns held out for more than three months against a far larger army.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The peace of March 1940 cost Finland about a tenth of its territory, Karelia among it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fearing a new Soviet attack, Finland let German troops pass through its territory from the autumn of 1940.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In June 1941 Finland joined the war against the USSR, which the Finns called the Continuation War.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USS Bunker Hill was hit by two Kamikazes within 30 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The attack off Okinawa on May 11, 1945 left nearly 400 of her crew dead or missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By late 1944 Japan had lost most of its experienced pilots and many of its carriers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vice Admiral Takijiro Onishi then called for pilots to crash-dive their bomb-laden aircraft into American ships.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first organised Kamikaze attacks struck the US fleet off the Philippines in October 1944.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By the end of the war Kamikaze aircraft had sunk more than thirty Allied ships and damaged hundreds more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several thousand Japanese airmen died in these attacks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German troops parade through Warsaw, Poland, September of 1939.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St. Paul&apos;s Cathedral stands out amidst flames and smoke of surrounding buildings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From September 7, 1940, German bombers attacked London on 57 nights in a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Blitz against London and other British cities lasted until May 1941 and killed more than 40,000 civilians.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firefighters and volunteers saved St. Paul&apos;s, which became a symbol of the city&apos;s endurance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German troops advance into southern Russia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On August 23, 1939, Germany and the Soviet Union signed a pact of non-aggression and secretly divided Eastern Europe between them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For almost two years the Soviet Union supplied Germany with grain and oil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On June 22, 1941, Germany and its allies invaded the Soviet Union on a front from the Baltic to the Black Sea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the summer of 1942 the German armies drove deep into southern Russia, towards Stalingrad and the Caucasus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obviously, this event has no historical counterpart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joseph Stalin ruled the Soviet Union as a dictator from the late 1920s until his death in 1953.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>His purges of the 1930s sent millions to prison camps and removed most of the Red Army&apos;s senior officers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No opposition survived that could have challenged him during the war.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An atomic test blast in the western United States.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A German Messerschmitt Bf-110 twin-engine fighter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ju 87 Stuka dive bombers were the backbone of the German blitzkrieg against Poland, France, and the USSR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Stuka was built by the Junkers aircraft company of Dessau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the Nazi government forced out its founder, Hugo Junkers, the company was run by the state-appointed manager Heinrich Koppenberg and grew into one of Germany&apos;s largest aircraft makers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The V2 was 46 feet long and 5 feet in diameter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It carried a warhead of about one ton and came down faster than sound, so that there was no warning and no defense.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than 3,000 V2s were fired from September 1944, chiefly at London and Antwerp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German engineers had also drawn up plans for a two-stage rocket, the A9/A10, meant to reach America.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the war Wernher von Braun and many of his team went to the United States, others to the Soviet Union.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Their work led to the first intercontinental missiles and the rockets of the space age.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A German type XXI submarine U-2534.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germany began the war with fewer than 60 U-boats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It built well over a thousand more during the war, and most of them were lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The type XXI, designed to stay submerged for long periods, came too late to go to sea in numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yugoslav troops surrender to German forces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under heavy German pressure, Yugoslavia joined the Axis on March 25, 1941.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two days later officers in Belgrade overthrew the government of Prince Paul, and crowds cheered the break with the Axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hitler ordered the country crushed, and Axis forces invaded on April 6, 1941.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Yugoslav army surrendered on April 17, and the country was divided among the Axis powers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benito Mussolini addresses a crowd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the Allied landings in Sicily, the Fascist Grand Council turned against Mussolini, and on July 25, 1943 the King had him arrested.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In September 1943 German commandos freed him from a mountain hotel on the Gran Sasso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He then led a German-backed puppet state in northern Italy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In April 1945 Italian partisans captured him near Lake Como and shot him.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-17 Flying Fortresses on a bombing mission over a German city.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The B-17 was famous for bringing its crews home despite heavy battle damage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boeing, Douglas and Lockheed-Vega built 12,731 of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adolf Hitler at a party rally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the elections of July 1932 the Nazi party became the largest party in the German parliament.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On January 30, 1933, President Hindenburg appointed Hitler chancellor, and within months every other party was banned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Hindenburg died in August 1934, Hitler took the powers of the president as well and became the sole ruler of Germany.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French resistance fighters gather after the liberation of France.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Maquis were bands of resistance fighters who hid in the forests and mountains of France.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Many of them were young men avoiding forced labour in Germany.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armed with weapons dropped by Allied aircraft, they sabotaged railways and attacked German troops.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In June 1944 their attacks delayed German reinforcements on their way to Normandy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vichy French troops march alongside their British captors in Syria, 1941.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joseph Stalin with his foreign commissar, Vyacheslav Molotov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was Molotov who told the Soviet people of the German invasion by radio on June 22, 1941.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stalin himself spoke to the nation on July 3, 1941, calling for a patriotic war in which nothing was to be left to the enemy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>His broadcasts appealed to Russian patriotism and history rather than to communist doctrine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian forces struggle against the severe winter of Russia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the winter of 1942-43 temperatures on the Don and the Volga often fell below minus thirty degrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Volga froze at Stalingrad, and Soviet trucks crossed the ice to supply the city&apos;s defenders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitive German radio transmissions during the war were coded with the aid of the Enigma machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its rotating wheels scrambled every letter anew, and the Germans believed its code could not be broken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish mathematicians first read Enigma messages in the 1930s and shared their work with Britain and France in 1939.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In May 1941 the Royal Navy captured the submarine U-110 together with its Enigma machine and code books.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In June 1944 the US Navy captured U-505 off West Africa with her Enigma and codes on board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the Pacific, American codebreakers read Japanese naval signals, which led to the victory at Midway.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventTexts</name>
    <message>
        <source>The German occupation of France sends shock waves throughout the world.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German troops march through the streets of Paris, as citizens look on apprehensively.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greenland becomes a protectorate of the United States.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The government-in-exile of occupied Denmark is now based on the island.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The US promises to keep Greenland out of German hands as long as Denmark is occupied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The United Kingdom assumes control of Iceland.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Because of the strategic location of the island-nation, Great Britain does not want Iceland to fall into the Axis&apos; hands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iraq becomes an Axis minor ally after a successful pro-Axis coup there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the fall of France, Spain signs a pact with Italy, and becomes an Axis ally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finland proclaims an alliance with Germany.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norway and Sweden adopt a policy of non-interference, and the whole Scandinavian peninsula comes under German control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Japanese begin a campaign of suicide air attacks known as Kamikaze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese fighters that kamikaze are destroyed, but have double attack strength, and a greater chance of destroying enemy Battleships and Carriers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tensions are high in Eastern Europe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The German military machine, slowly re-built after Germany&apos;s defeat in World War I, and recently honed in the Spanish Civil War, is on the move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the other side of the World, the Japanese have made their imperialistic designs known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stage is set for the greatest conflict known to man.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British morale sinks to an all-time low after severe Axis bombing in London.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As a result, the cost of all units is doubled this turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the Axis attack on the Soviet Union, Joseph Stalin proclaims the beginning of the &quot;Great Patriotic War&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This causes a surge in worker productivity, resulting in a reduction in unit cost of 50% for this turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A democratic revolution sweeps through the Soviet Union.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joseph Stalin is assassinated during the coup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As a result, skyrocketing inflation triples cost of units this turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additionally, the USSR is no longer allowed to attack neutral countries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> has discovered the secret of atomic power.</source>
        <extracomment>piece of an older sentence (whole: NewTurnEvents, &quot;%1 has discovered the secret of atomic power.&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic bombs may now be used in strategic bombing runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German aviation innovation leads to improvements in fighter performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German fighter attack and defense strength is increased by 10, and movement is increased by 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advances in German aviation technology lead to improved bomber range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German bombers movement rate is increased by 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The German rocket program results in the development of the V2 rocket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>England and France will receive 1-6 points of bombing damage each turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis anti-convoy operations are stepped up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blockading effects are doubled this turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In response to severe political pressure, and after viewing the fall of France, the Balkan states surrender to Germany.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An internal coup in Yugoslavia leads to the installation of a Soviet puppet government.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Balkans fall under the control of the USSR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benito Mussolini meets less Royalist opposition, and Italy gains a one time bonus of 25 resources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allied bombers concentrate more on Axis industries and do double damage this turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adolf Hitler imposes double shifts on all factory workers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germany gains a 30 point resource bonus this turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An economic boom sweeps through liberated France.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>France receives a 30 point resource bonus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance fighters smuggle out French gold reserves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production at French colonies is doubled this turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joseph Stalin broadcasts the first of many patriotic messages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He calls for all citizens to defend &quot;holy Russia&quot; against aggression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public fervor is ignited, resulting in a bonus of 40 resources to the USSR this turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severe Russian winter imposes a 50% penalty on all attacks against zones originally owned by the USSR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The US has broken the the Japanese and German codes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since they now know what to expect, they are able to out-maneuver their opponents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The United States receives a +10 advantage in naval battles.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Top 10 Alliance Score: %1</source>
        <comment>an alliance&apos;s new high score: %1 the score</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Score %1: %2</source>
        <comment>a nation&apos;s new best: %1 the nation, %2 the score</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Name of Player for %1</source>
        <comment>%1: the nation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Team Name for Allies:</source>
        <comment>asks for the alliance&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Team Name for Axis:</source>
        <comment>asks for the alliance&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IowaFacts</name>
    <message>
        <source>The Iowa-class battleships were the last battleships built for the United States Navy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four were completed: Iowa, New Jersey, Missouri and Wisconsin, all commissioned between 1943 and 1944.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each ship was 887 feet long and displaced about 45,000 tons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine 16-inch guns in three turrets could strike targets more than 20 miles away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A top speed of about 33 knots let them keep pace with the fast carriers they escorted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On September 2, 1945, Japan signed its surrender on the deck of the USS Missouri in Tokyo Bay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class was called back to service in Korea, Vietnam and the Gulf War of 1991.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Human</source>
        <extracomment>New Game Options: the nation is played by a person</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>New Game Options: the nation is played by the computer</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>France</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USSR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources</source>
        <extracomment>the resources a nation spends; also the last word of a price (&quot;... for 20 Resources&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>the command that moves the units of the selected zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a Zone that contains Units that you own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infantry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bomber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Your Turn Now?</source>
        <extracomment>the current nation&apos;s turn, not the game turn of all seven nations</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On</source>
        <extracomment>piece of a System Functions button, before &quot;So&amp;und&quot; or &quot;&amp;Music&quot;; the whole captions are in SystemFunctions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off</source>
        <extracomment>piece of a System Functions button, before &quot;So&amp;und&quot; or &quot;&amp;Music&quot;; the whole captions are in SystemFunctions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <extracomment>the sound effects (not the music); keep one &amp; for its key</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>keep one &amp; for its key</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the game in progress?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for </source>
        <extracomment>piece of an older sentence (whole: NetworkWaiting, &quot;Waiting for %1...&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build a Factory</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build a Factory for %n Resources&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build an AA-Gun</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build an AA-Gun for %n Resources&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build an Airfield</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build an Airfield for %n Resources&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build a Factory for %n Resources&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production Point Damage!</source>
        <extracomment>piece of an older sentence (whole: StrategicBombing, &quot;%n Production Point Damage!&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Production Damage was dealt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Destroyed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AA Gun Destroyed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Airfield Destroyed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategic Bombing Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destroyed by AA Fire!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AA Fire</source>
        <extracomment>anti-aircraft fire</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Air Units are not on Airfields or Carriers and will be lost.  Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranking on Turn</source>
        <extracomment>piece of an older sentence (whole: Scores, &quot;Ranking on Turn %1&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring</source>
        <extracomment>the season</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fall</source>
        <extracomment>the season (autumn)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn</source>
        <extracomment>a game turn of all seven nations; piece of an older sentence (whole: Calendar, &quot;Turn %1, %2 %3&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germany:  Do you want to impose a Vichy government in France?  Doing so will grant you half of any Resources produced at French zones, as long as you hold France, but will reduce the Axis&apos; final score should they win.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shore Bombardment had no effect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eliminated by Shore Bombardment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Computer Player is Acting ...</source>
        <extracomment>piece of an older sentence (whole: ComputerPlayer); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> forces attack </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 forces attack %2!&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US</source>
        <extracomment>a nation&apos;s adjective before a noun (&quot;US forces&quot;); the forms for each noun are in Nations</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soviet</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> forces have conquered </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 forces have conquered %2!&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Computer Player has Completed its Turn</source>
        <extracomment>piece of an older sentence (whole: ComputerPlayer); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> fleet engages enemy fleet near </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 fleet engages enemy fleet near %2!&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Bombers have bombed </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 Bombers have bombed %2!&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;s Value is reduced by </source>
        <extracomment>piece of an older sentence (whole: AtomicBomb, &quot;%1&apos;s Value is reduced by %2&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue playing this game even though a victor has been declared?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Allies have</source>
        <extracomment>piece of an older sentence (whole: Victory); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis has</source>
        <extracomment>piece of an older sentence (whole: Victory); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> met their Victory Conditions!</source>
        <extracomment>piece of an older sentence (whole: Victory); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Victory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> air units engage enemy fleet near </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 air units engage enemy fleet near %2!&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top 10 Alliance Score</source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Top 10 Alliance Score: %1&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Team Name for </source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Enter Team Name for Allies:&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Score </source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Hi Score %1: %2&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Name of Player for </source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Enter Name of Player for %1&quot;); keep its blanks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to enter Free For All mode?</source>
        <extracomment>asked after a victory; in Free For All mode every nation fights for itself</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make at least one Player Human.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are only allowed to leave the network game while another player is taking their turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select at least one Nation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot select all Nations in a network game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Nation does not support attacks on neutral powers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not locate setup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The war ends here: a saved game holds no game turn after this one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Nations</name>
    <message>
        <source>US</source>
        <comment>the computer player</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British</source>
        <comment>the computer player</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <comment>the computer player</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>the computer player</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <comment>the computer player</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>the computer player</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>the computer player</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US</source>
        <comment>forces</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British</source>
        <comment>forces</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <comment>forces</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>forces</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <comment>forces</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>forces</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>forces</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US</source>
        <comment>fleet</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British</source>
        <comment>fleet</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <comment>fleet</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>fleet</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <comment>fleet</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>fleet</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>fleet</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US</source>
        <comment>bombers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British</source>
        <comment>bombers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <comment>bombers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>bombers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <comment>bombers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>bombers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>bombers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US</source>
        <comment>air units</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British</source>
        <comment>air units</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <comment>air units</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>air units</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <comment>air units</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>air units</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>air units</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Select Network Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexor (*.VXG)</source>
        <comment>file dialog filter: keep the pattern in brackets</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game in %1 is still being set up. Waiting for it...</source>
        <comment>%1: the shared file&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join a Network Game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkWaiting</name>
    <message>
        <source>Waiting for %1...</source>
        <comment>%1: the nation to move</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewTurnEvents</name>
    <message>
        <source>%1 has discovered the secret of atomic power.</source>
        <comment>%1: the nation</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>Ranking on Turn %1</source>
        <comment>the scores&apos; heading: %1 the number of the game turn</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StrategicBombing</name>
    <message numerus="yes">
        <source>%n Production Point Damage!</source>
        <comment>bombing result: %n production points destroyed</comment>
        <translation>
            <numerusform>%n Production Point of Damage!</numerusform>
            <numerusform>%n Production Points of Damage!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemFunctions</name>
    <message>
        <source>Turn On So&amp;und</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off So&amp;und</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On &amp;Music</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off &amp;Music</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMapBoardAccessible</name>
    <message>
        <source>Held by %1.</source>
        <comment>a land zone&apos;s owner</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a count of units and their type&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a nation and its units in a zone</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units: %1.</source>
        <comment>the units in a zone, by nation</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProfile</name>
    <message>
        <source>The profile %1 cannot be read; the default preferences apply.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQtView</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a Saved Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 in %3</source>
        <comment>unit type, count, zone</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnitNotes</name>
    <message>
        <source>The Attack/Defense strength of Land Units is halved when they strike Air Units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Infantry Units or one Armor Unit can be loaded onto a single Transport.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When engaged in battle, Land Units will always attack enemy Land Units before attacking Air Units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fighters can attack Land, Air or Sea Units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They may fly over enemy-occupied Zones without attacking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can instruct Air Units to attack when over an enemy-occupied Zone by chosing the &quot;Air Strike&quot; command button.</source>
        <translation>You can instruct Air Units to attack when over an enemy-occupied Zone by choosing the &quot;Air Strike&quot; command button.</translation>
    </message>
    <message>
        <source>Fighters must end their turn based at an Airfield ( owned by you or an ally ) or Carrier ( owned only by you ) or they will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Fighters may land on a single Carrier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bombers can attack Land, Air or Sea Units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When flying over enemy-occupied Zones, Bombers can conduct Strategic Bombing runs, that can damage enemy production.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bombers must end their turn based at an Airfield ( owned by you or an ally ) or they will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A single Transport can carry two Infantry Units or one Armor Unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If a Transport is destroyed in battle, and Units aboard the ship are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carriers serve as mobile naval air fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to four Fighters may use a single Carrier as an air base.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destroyers are swift, small warships.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They are used as escort vessels and scouts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destroyers can move three Zones per turn, while all other Naval Units may move only two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any units that attacks a Submarine, unless it is another Submarine, receives a 50% penalty to their attack strength.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you attack with Submarines, any enemy vessel destroyed by a Submarine hit are not allowed a counter-attack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submarines will blockade resources when left in an enemy&apos;s port sea zone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battleships provide the offensive punch for a fleet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fleets that contain Battleships can eliminate adjacent enemy ground units by conducting shore bombardment once per turn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message numerus="yes">
        <source>%n Infantry</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Infantry</numerusform>
            <numerusform>%n Infantry</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Armor</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Armor</numerusform>
            <numerusform>%n Armor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Fighter</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Fighter</numerusform>
            <numerusform>%n Fighters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Bomber</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Bomber</numerusform>
            <numerusform>%n Bombers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Transport</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Transport</numerusform>
            <numerusform>%n Transports</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Carrier</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Carrier</numerusform>
            <numerusform>%n Carriers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Destroyer</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Destroyer</numerusform>
            <numerusform>%n Destroyers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Submarine</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Submarine</numerusform>
            <numerusform>%n Submarines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Battleship</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Battleship</numerusform>
            <numerusform>%n Battleships</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Victory</name>
    <message>
        <source>The Allies have met their Victory Conditions!</source>
        <comment>the game&apos;s end</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis has met their Victory Conditions!</source>
        <comment>the game&apos;s end</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Open Sea</source>
        <extracomment>a sea zone with no land zone near it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea off %1</source>
        <extracomment>a sea zone: %1 the land zone beside it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea off %1 and %2</source>
        <extracomment>a sea zone: %1 and %2 the land zones beside it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea east of %1</source>
        <extracomment>a sea zone beside land: it lies east of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea southeast of %1</source>
        <extracomment>a sea zone beside land: it lies southeast of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea south of %1</source>
        <extracomment>a sea zone beside land: it lies south of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea southwest of %1</source>
        <extracomment>a sea zone beside land: it lies southwest of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea west of %1</source>
        <extracomment>a sea zone beside land: it lies west of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea northwest of %1</source>
        <extracomment>a sea zone beside land: it lies northwest of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea north of %1</source>
        <extracomment>a sea zone beside land: it lies north of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea northeast of %1</source>
        <extracomment>a sea zone beside land: it lies northeast of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sea east of %1</source>
        <extracomment>a sea zone out of sight of land: it lies east of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sea southeast of %1</source>
        <extracomment>a sea zone out of sight of land: it lies southeast of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sea south of %1</source>
        <extracomment>a sea zone out of sight of land: it lies south of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sea southwest of %1</source>
        <extracomment>a sea zone out of sight of land: it lies southwest of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sea west of %1</source>
        <extracomment>a sea zone out of sight of land: it lies west of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sea northwest of %1</source>
        <extracomment>a sea zone out of sight of land: it lies northwest of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sea north of %1</source>
        <extracomment>a sea zone out of sight of land: it lies north of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sea northeast of %1</source>
        <extracomment>a sea zone out of sight of land: it lies northeast of %1, a land zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zones</name>
    <message>
        <source>Western Canada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ontario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alaska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yukon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Northwest Territories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Québec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eastern United States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western United States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>France</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>England</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian East Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Baltics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borneo/Celebes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caroline Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hawaiins</source>
        <extracomment>the key is misspelt and stays so; the zone is Hawaii</extracomment>
        <translation>Hawaii</translation>
    </message>
    <message>
        <source>India</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vladivostok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manchuria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indochina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupied China</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karelia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Balkans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moscow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siberia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yakutsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krasnoyarsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irkutsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iran/Iraq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower China</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TBattleCalculator</name>
    <message numerus="yes">
        <source>Attack odds: the computer player&apos;s estimate and the share of %n simulated attacks won</source>
        <translation>
            <numerusform>Attack odds: the computer player&apos;s estimate and the share of %n simulated attack won</numerusform>
            <numerusform>Attack odds: the computer player&apos;s estimate and the share of %n simulated attacks won</numerusform>
        </translation>
    </message>
    <message>
        <source>Odds on %1: %2, exactly %3</source>
        <comment>%1: a zone; %2: the estimated odds; %3: the attack&apos;s chance worked out exactly from the rules</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds on %1: %2, simulated %3</source>
        <comment>%1: a zone; %2: the estimated odds; %3: the share of simulated attacks won</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds on %1: %2</source>
        <comment>%1: a zone; %2: the estimated odds</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::THelpViewer</name>
    <message>
        <source>Vexor Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TTouchScroller</name>
    <message>
        <source>Click and Drag Locator</source>
        <extracomment>the overview map: drag the frame to move the world map</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TTurnNotifier</name>
    <message>
        <source>%1 is to move in game turn %2.</source>
        <comment>notification: %1 a nation&apos;s name, %2 the game turn&apos;s number</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the game</source>
        <comment>the notification&apos;s button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your turn</source>
        <comment>the notification&apos;s title</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TUnitListBox</name>
    <message>
        <source>%1: %2</source>
        <comment>a unit type&apos;s name and its count in a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a unit type&apos;s name before its count</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmAbout</name>
    <message>
        <source>About Vexor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexor is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmAgainstComputer</name>
    <message>
        <source>Play against the Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Your nation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer&apos;s &amp;level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every other nation is played by the computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmBuild</name>
    <message>
        <source>Build Forces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity to Build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Resources:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Factories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack Strength:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defense Strength:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build into &amp;Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build into &amp;Reserves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln resources</source>
        <comment>a unit type and what one costs</comment>
        <translation>
            <numerusform>%1, %Ln resource</numerusform>
            <numerusform>%1, %Ln resources</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln to build</source>
        <comment>a unit type and how many are ordered</comment>
        <translation>
            <numerusform>%1, %Ln to build</numerusform>
            <numerusform>%1, %Ln to build</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vexor::TfrmComputer</name>
    <message>
        <source>The computer is thinking</source>
        <extracomment>the bar in the computer player&apos;s window while the Expert computer weighs its plans</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United States is Acting...</source>
        <extracomment>shown until the computer player begins; then its sentence from ComputerPlayer replaces it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmDeployment</name>
    <message>
        <source>Troop Deployment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forces Movement Allowance:</source>
        <extracomment>how many zones the selected forces may still move</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbased Aircraft:</source>
        <extracomment>aircraft not on an airfield or a carrier, lost at the end of the turn</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (aircraft)</source>
        <comment>aircraft over a sea zone</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (aircraft and ships)</source>
        <comment>aircraft and ships in a sea zone</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmGrant</name>
    <message>
        <source>Grant Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grant Resources To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Many:</source>
        <extracomment>the amount of resources to give</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmHiScore</name>
    <message>
        <source>High Score Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexor High Score Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allied Top 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis Top 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>National Bests</source>
        <extracomment>the best score ever of each nation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmMain</name>
    <message>
        <source>Assign Acitve/Reserves</source>
        <extracomment>the key is misspelt and stays so: &quot;Assign Active/Reserves&quot;, which units of the zone are active</extracomment>
        <translation>Assign Active/Reserves</translation>
    </message>
    <message>
        <source>Swap Actives/Reserves</source>
        <extracomment>swaps the zone&apos;s active units and its reserves</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate All Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place All Units in Reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Land Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place Land Units in Reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Air Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place Air Units in Reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Sea Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place Sea Units in Reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air Strike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategic Bombing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamakazi</source>
        <extracomment>the key is misspelt and stays so: &quot;Kamikaze&quot;, the Japanese suicide air attack</extracomment>
        <translation>Kamikaze</translation>
    </message>
    <message>
        <source>Atomic Bomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Factory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build AA Gun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Air Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmoic Research</source>
        <extracomment>the key is misspelt and stays so: &quot;Atomic Research&quot;</extracomment>
        <translation>Atomic Research</translation>
    </message>
    <message>
        <source>Grant Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production This Turn</source>
        <extracomment>what the current nation produces in its turn (not the game turn)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troop Deployment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Turn</source>
        <extracomment>ends the current nation&apos;s turn; the game turn goes on with the next nation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Player</source>
        <extracomment>the nation whose turn it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources</source>
        <extracomment>the treasury gauge: the resources the current nation can spend</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone Owner</source>
        <extracomment>the flag of the nation that holds the zone under the mouse</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Zone</source>
        <extracomment>the zone under the mouse</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <extracomment>the switch of the sound effects (not the music)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place Units in Destination Zone into Reserve when Moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln Resources</source>
        <comment>the treasury gauge&apos;s hint</comment>
        <translation>
            <numerusform>%Ln Resource</numerusform>
            <numerusform>%Ln Resources</numerusform>
        </translation>
    </message>
    <message>
        <source>The game has no folder for its own files, because neither HOME nor XDG_DATA_HOME names one. No high scores and no autosave are kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmNetwork</name>
    <message>
        <source>Network Game Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Nation(s) do you wish to control?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmNewGame</name>
    <message>
        <source>New Game Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Allies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomness:</source>
        <extracomment>a slider for each alliance: how much chance colours its computer players&apos; judgement</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production:</source>
        <extracomment>a slider for each alliance: the factor its zones&apos; production is multiplied by</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free For &amp;All Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Setup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How strongly the computer plays %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmNewTurn</name>
    <message>
        <source>New Turn Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmProduction</name>
    <message>
        <source>Production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production This Turn:</source>
        <extracomment>the current nation&apos;s turn, not the game turn</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross Production:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bombing Repair:</source>
        <extracomment>resources spent on repairing the damage of enemy bombing</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources Blockaded:</source>
        <extracomment>resources lost to enemy submarines in the nation&apos;s port sea zones</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Production:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources Granted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Over:</source>
        <extracomment>resources not spent in the last turn</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Resources:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historical Net Production:</source>
        <extracomment>a chart of the net production of every past game turn</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Commitment:</source>
        <extracomment>the share of its industry the United States put into the war, in percent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soviet Commitment:</source>
        <extracomment>the share of its industry the USSR puts into the war, in percent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>a percentage: %1 the number</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmReserves</name>
    <message>
        <source>Assign Active/Reserves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserves:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmScores</name>
    <message>
        <source>Current Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historical Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nation Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alliance Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis Victory: %1%</source>
        <comment>%1: a percentage with one decimal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <comment>the bar chart of this game turn&apos;s scores</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allied Victory: %1%</source>
        <comment>%1: a percentage with one decimal</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmSplash</name>
    <message>
        <source>Vexor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin a &amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Begin a Network Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Join a Network Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View &amp;Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not &amp;This Time</source>
        <extracomment>leaves the game from its start-up window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue Last Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexor %1 Credits</source>
        <extracomment>the button that shows who made the game; %1 the version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play against the Computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmSystem</name>
    <message>
        <source>System Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Begin a New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save the Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hi Score Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to the &amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit Vexor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmUnitList</name>
    <message>
        <source>Unit List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexor::TfrmWaiting</name>
    <message>
        <source>Waiting For Germany</source>
        <extracomment>shown until the game is read; then &quot;Waiting for %1...&quot; (NetworkWaiting) replaces it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit the Network Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shared file changed just now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n second(s) ago.</source>
        <translation>
            <numerusform>The shared file last changed %n second ago.</numerusform>
            <numerusform>The shared file last changed %n seconds ago.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n minute(s) ago.</source>
        <translation>
            <numerusform>The shared file last changed %n minute ago.</numerusform>
            <numerusform>The shared file last changed %n minutes ago.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n hour(s) ago.</source>
        <translation>
            <numerusform>The shared file last changed %n hour ago.</numerusform>
            <numerusform>The shared file last changed %n hours ago.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n day(s) ago.</source>
        <translation>
            <numerusform>The shared file last changed %n day ago.</numerusform>
            <numerusform>The shared file last changed %n days ago.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vexor::TfrmZoom</name>
    <message>
        <source>Fact Box</source>
        <extracomment>the window with a few lines of history about a picture</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
