<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AntiAircraft</name>
    <message>
        <source>%1 Destroyed by AA Fire!</source>
        <comment>%1: the aircraft lost, e.g. &quot;2 fighters&quot;</comment>
        <translation>%1 durch Flakfeuer vernichtet!</translation>
    </message>
</context>
<context>
    <name>AtomicBomb</name>
    <message>
        <source>%1&apos;s Value is reduced by %2</source>
        <comment>message box after an atomic bomb: %1 the zone, %2 the loss of value</comment>
        <translation>Der Wert von %1 sinkt um %2</translation>
    </message>
</context>
<context>
    <name>Bombardment</name>
    <message>
        <source>%1 eliminated by Shore Bombardment!</source>
        <comment>%1: the land units lost, e.g. &quot;2 infantry, 1 armor&quot;</comment>
        <translation>%1 durch Küstenbeschießung vernichtet!</translation>
    </message>
</context>
<context>
    <name>BuildInstallation</name>
    <message numerus="yes">
        <source>Build a Factory for %n Resources</source>
        <comment>question; %n the price</comment>
        <translation>
            <numerusform>Eine Fabrik für %n Ressource bauen</numerusform>
            <numerusform>Eine Fabrik für %n Ressourcen bauen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Build an AA-Gun for %n Resources</source>
        <comment>question; %n the price</comment>
        <translation>
            <numerusform>Eine Flak für %n Ressource bauen</numerusform>
            <numerusform>Eine Flak für %n Ressourcen bauen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Build an Airfield for %n Resources</source>
        <comment>question; %n the price</comment>
        <translation>
            <numerusform>Einen Flugplatz für %n Ressource bauen</numerusform>
            <numerusform>Einen Flugplatz für %n Ressourcen bauen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Turn %1, %2 %3</source>
        <comment>a game turn (all seven nations), not a nation&apos;s turn: %1 its number, %2 the season, %3 the year</comment>
        <translation>Spielrunde %1, %2 %3</translation>
    </message>
</context>
<context>
    <name>ComputerLevels</name>
    <message>
        <source>Standard</source>
        <extracomment>how strongly a computer player plays</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>how strongly a computer player plays: the stronger level</extracomment>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>how strongly a computer player plays: the strongest level, which looks ahead over many possible futures</extracomment>
        <translation>Experte</translation>
    </message>
</context>
<context>
    <name>ComputerLog</name>
    <message>
        <source>%1 forces attack %2!</source>
        <comment>forces</comment>
        <translation>%1 Truppen greifen %2 an!</translation>
    </message>
    <message>
        <source>%1 forces have conquered %2!</source>
        <comment>forces</comment>
        <translation>%1 Truppen haben %2 erobert!</translation>
    </message>
    <message>
        <source>%1 fleet engages enemy fleet near %2!</source>
        <comment>fleet</comment>
        <translation>Die %1 Flotte stellt bei %2 eine feindliche Flotte!</translation>
    </message>
    <message>
        <source>%1 fleet engages enemy fleet!</source>
        <comment>fleet</comment>
        <translation>Die %1 Flotte stellt eine feindliche Flotte!</translation>
    </message>
    <message>
        <source>%1 air units engage enemy fleet near %2!</source>
        <comment>air units</comment>
        <translation>%1 Flieger greifen bei %2 eine feindliche Flotte an!</translation>
    </message>
    <message>
        <source>%1 air units engage enemy fleet!</source>
        <comment>air units</comment>
        <translation>%1 Flieger greifen eine feindliche Flotte an!</translation>
    </message>
    <message>
        <source>%1 Bombers have bombed %2!</source>
        <comment>bombers</comment>
        <translation>%1 Bomber haben %2 bombardiert!</translation>
    </message>
</context>
<context>
    <name>ComputerPlayer</name>
    <message>
        <source>%1 Computer Player is Acting ...</source>
        <comment>the computer player</comment>
        <translation>Der %1 Computerspieler ist am Zug …</translation>
    </message>
    <message>
        <source>%1 Computer Player has Completed its Turn</source>
        <comment>the computer player</comment>
        <translation>Der %1 Computerspieler hat seinen Zug beendet</translation>
    </message>
</context>
<context>
    <name>EventDetails</name>
    <message>
        <source>German artillery passes beneath the Arc de Triomphe, June 1940.</source>
        <translation>Deutsche Artillerie zieht unter dem Arc de Triomphe hindurch, Juni 1940.</translation>
    </message>
    <message>
        <source>German troops entered Paris on June 14, 1940, after the French government had declared it an open city.</source>
        <translation>Deutsche Truppen rückten am 14. Juni 1940 in Paris ein, nachdem die französische Regierung es zur offenen Stadt erklärt hatte.</translation>
    </message>
    <message>
        <source>For four years Parisians lived with curfews, rationing and the swastika flying over their public buildings.</source>
        <translation>Vier Jahre lang lebten die Pariser mit Ausgangssperren, Rationierung und der Hakenkreuzfahne über ihren öffentlichen Gebäuden.</translation>
    </message>
    <message>
        <source>Food and fuel grew scarce, and many Parisians came to depend on the black market.</source>
        <translation>Lebensmittel und Brennstoff wurden knapp, und viele Pariser waren bald auf den Schwarzmarkt angewiesen.</translation>
    </message>
    <message>
        <source>In August 1944, as the Allied armies drew near, Hitler ordered that Paris be left to the enemy only as a field of ruins.</source>
        <translation>Im August 1944, als die alliierten Armeen heranrückten, befahl Hitler, Paris dem Feind nur als Trümmerfeld zu überlassen.</translation>
    </message>
    <message>
        <source>The German commander of the city, General Dietrich von Choltitz, did not carry out the order to burn it.</source>
        <translation>Der deutsche Stadtkommandant, General Dietrich von Choltitz, führte den Befehl, die Stadt niederzubrennen, nicht aus.</translation>
    </message>
    <message>
        <source>He surrendered Paris intact to French and Allied forces on August 25, 1944.</source>
        <translation>Er übergab Paris am 25. August 1944 unversehrt den französischen und alliierten Truppen.</translation>
    </message>
    <message>
        <source>Ammassallik, Greenland, served as a US air base during the War.</source>
        <translation>Ammassalik auf Grönland diente im Krieg als Luftstützpunkt der USA.</translation>
    </message>
    <message>
        <source>After Germany occupied Denmark in April 1940, Greenland was cut off from its mother country.</source>
        <translation>Nach der deutschen Besetzung Dänemarks im April 1940 war Grönland von seinem Mutterland abgeschnitten.</translation>
    </message>
    <message>
        <source>In April 1941 the Danish envoy in Washington signed an agreement that let the United States defend the island and build bases there.</source>
        <translation>Im April 1941 unterzeichnete der dänische Gesandte in Washington ein Abkommen, das den Vereinigten Staaten die Verteidigung der Insel und den Bau von Stützpunkten erlaubte.</translation>
    </message>
    <message>
        <source>Britain and Canada had thought of occupying Greenland themselves, but the United States objected.</source>
        <translation>Großbritannien und Kanada hatten erwogen, Grönland selbst zu besetzen, doch die Vereinigten Staaten widersprachen.</translation>
    </message>
    <message>
        <source>Some in London suspected that the Americans meant to keep a lasting hold on the island.</source>
        <translation>Manche in London argwöhnten, die Amerikaner wollten die Insel auf Dauer in der Hand behalten.</translation>
    </message>
    <message>
        <source>British troops come ashore at Reykjavik.</source>
        <translation>Britische Truppen gehen in Reykjavik an Land.</translation>
    </message>
    <message>
        <source>Iceland, a kingdom sharing its king with Denmark, had declared itself permanently neutral.</source>
        <translation>Island, ein Königreich, das seinen König mit Dänemark teilte, hatte sich für immerwährend neutral erklärt.</translation>
    </message>
    <message>
        <source>When Germany occupied Denmark in April 1940, Britain feared that German U-boats and aircraft would use the island.</source>
        <translation>Als Deutschland im April 1940 Dänemark besetzte, fürchtete Großbritannien, deutsche U-Boote und Flugzeuge könnten die Insel nutzen.</translation>
    </message>
    <message>
        <source>On May 10, 1940, British forces landed at Reykjavik without meeting resistance.</source>
        <translation>Am 10. Mai 1940 landeten britische Truppen ohne Widerstand in Reykjavik.</translation>
    </message>
    <message>
        <source>Iceland&apos;s government protested, but cooperated with the occupying troops, and in July 1941 American forces took over their task.</source>
        <translation>Die isländische Regierung protestierte, arbeitete aber mit den Besatzungstruppen zusammen, und im Juli 1941 übernahmen amerikanische Truppen ihre Aufgabe.</translation>
    </message>
    <message>
        <source>British soldiers in Iraq, circa 1939.</source>
        <translation>Britische Soldaten im Irak, um 1939.</translation>
    </message>
    <message>
        <source>Iraq had been independent since 1932, but a treaty left Britain air bases and the right to move troops through the country.</source>
        <translation>Der Irak war seit 1932 unabhängig, doch ein Vertrag ließ Großbritannien Luftstützpunkte und das Recht, Truppen durch das Land zu führen.</translation>
    </message>
    <message>
        <source>Resentment of British influence ran high among nationalist army officers, who looked to Germany for help.</source>
        <translation>Unter nationalistischen Offizieren der Armee war der Groll gegen den britischen Einfluss groß; sie hofften auf Hilfe aus Deutschland.</translation>
    </message>
    <message>
        <source>In April 1941 Rashid Ali al-Gaylani seized power in Baghdad with their support.</source>
        <translation>Im April 1941 ergriff Raschid Ali al-Gailani mit ihrer Unterstützung in Bagdad die Macht.</translation>
    </message>
    <message>
        <source>In May 1941 Iraqi troops besieged the British air base at Habbaniya, and German aircraft flew in by way of Vichy-held Syria.</source>
        <translation>Im Mai 1941 belagerten irakische Truppen den britischen Luftstützpunkt Habbaniya, und deutsche Flugzeuge kamen über das von Vichy gehaltene Syrien.</translation>
    </message>
    <message>
        <source>British forces broke the siege and reached Baghdad at the end of May, and Rashid Ali fled the country.</source>
        <translation>Britische Truppen brachen die Belagerung, erreichten Ende Mai Bagdad, und Raschid Ali floh außer Landes.</translation>
    </message>
    <message>
        <source>Nationalist troops during the Spanish Civil War.</source>
        <translation>Nationalistische Truppen im Spanischen Bürgerkrieg.</translation>
    </message>
    <message>
        <source>General Francisco Franco won the Spanish Civil War in 1939 with German and Italian help.</source>
        <translation>General Francisco Franco gewann den Spanischen Bürgerkrieg 1939 mit deutscher und italienischer Hilfe.</translation>
    </message>
    <message>
        <source>Three years of fighting had left Spain exhausted and short of food and fuel.</source>
        <translation>Drei Jahre Kampf hatten Spanien erschöpft und ohne ausreichend Lebensmittel und Brennstoff gelassen.</translation>
    </message>
    <message>
        <source>In June 1940 Franco changed Spain&apos;s status from neutral to non-belligerent and occupied Tangier.</source>
        <translation>Im Juni 1940 erklärte Franco Spanien statt neutral für nicht kriegführend und besetzte Tanger.</translation>
    </message>
    <message>
        <source>He met Hitler at Hendaye in October 1940, but asked for French North Africa and large supplies as the price of entering the war.</source>
        <translation>Er traf Hitler im Oktober 1940 in Hendaye, verlangte aber Französisch-Nordafrika und große Lieferungen als Preis für den Kriegseintritt.</translation>
    </message>
    <message>
        <source>Hitler found the price too high, and Franco kept putting off a decision.</source>
        <translation>Hitler fand den Preis zu hoch, und Franco schob eine Entscheidung immer wieder hinaus.</translation>
    </message>
    <message>
        <source>Spain stayed out of the war, although it sent the volunteer Blue Division to fight against the USSR.</source>
        <translation>Spanien blieb dem Krieg fern, schickte jedoch die Freiwilligen der Blauen Division gegen die UdSSR.</translation>
    </message>
    <message>
        <source>Finnish troops plan an ambush during the Russo-Finnish war, December 1939.</source>
        <translation>Finnische Truppen planen einen Hinterhalt im Finnisch-Sowjetischen Winterkrieg, Dezember 1939.</translation>
    </message>
    <message>
        <source>The Soviet Union attacked Finland on November 30, 1939, after Finland refused to give up territory near Leningrad.</source>
        <translation>Die Sowjetunion griff Finnland am 30. November 1939 an, nachdem Finnland die Abtretung von Gebiet bei Leningrad verweigert hatte.</translation>
    </message>
    <message>
        <source>The Finns held out for more than three months against a far larger army.</source>
        <translation>Die Finnen hielten über drei Monate gegen eine weit größere Armee stand.</translation>
    </message>
    <message>
        <source>The peace of March 1940 cost Finland about a tenth of its territory, Karelia among it.</source>
        <translation>Der Frieden vom März 1940 kostete Finnland etwa ein Zehntel seines Gebiets, darunter Karelien.</translation>
    </message>
    <message>
        <source>Fearing a new Soviet attack, Finland let German troops pass through its territory from the autumn of 1940.</source>
        <translation>Aus Furcht vor einem neuen sowjetischen Angriff ließ Finnland ab Herbst 1940 deutsche Truppen durch sein Gebiet ziehen.</translation>
    </message>
    <message>
        <source>In June 1941 Finland joined the war against the USSR, which the Finns called the Continuation War.</source>
        <translation>Im Juni 1941 trat Finnland in den Krieg gegen die UdSSR ein, den die Finnen Fortsetzungskrieg nannten.</translation>
    </message>
    <message>
        <source>The USS Bunker Hill was hit by two Kamikazes within 30 seconds.</source>
        <translation>Die USS Bunker Hill wurde innerhalb von 30 Sekunden von zwei Kamikazeflugzeugen getroffen.</translation>
    </message>
    <message>
        <source>The attack off Okinawa on May 11, 1945 left nearly 400 of her crew dead or missing.</source>
        <translation>Der Angriff vor Okinawa am 11. Mai 1945 ließ fast 400 Mann ihrer Besatzung tot oder vermisst zurück.</translation>
    </message>
    <message>
        <source>By late 1944 Japan had lost most of its experienced pilots and many of its carriers.</source>
        <translation>Ende 1944 hatte Japan die meisten seiner erfahrenen Piloten und viele seiner Träger verloren.</translation>
    </message>
    <message>
        <source>Vice Admiral Takijiro Onishi then called for pilots to crash-dive their bomb-laden aircraft into American ships.</source>
        <translation>Vizeadmiral Takijiro Onishi forderte daraufhin Piloten auf, ihre mit Bomben beladenen Flugzeuge im Sturzflug auf amerikanische Schiffe zu stürzen.</translation>
    </message>
    <message>
        <source>The first organised Kamikaze attacks struck the US fleet off the Philippines in October 1944.</source>
        <translation>Die ersten planmäßigen Kamikazeangriffe trafen die US-Flotte im Oktober 1944 vor den Philippinen.</translation>
    </message>
    <message>
        <source>By the end of the war Kamikaze aircraft had sunk more than thirty Allied ships and damaged hundreds more.</source>
        <translation>Bis Kriegsende hatten Kamikazeflugzeuge über dreißig alliierte Schiffe versenkt und Hunderte weitere beschädigt.</translation>
    </message>
    <message>
        <source>Several thousand Japanese airmen died in these attacks.</source>
        <translation>Mehrere tausend japanische Flieger starben bei diesen Angriffen.</translation>
    </message>
    <message>
        <source>German troops parade through Warsaw, Poland, September of 1939.</source>
        <translation>Deutsche Truppen marschieren durch Warschau, Polen, September 1939.</translation>
    </message>
    <message>
        <source>St. Paul&apos;s Cathedral stands out amidst flames and smoke of surrounding buildings.</source>
        <translation>Die St.-Pauls-Kathedrale ragt aus Flammen und Rauch der umliegenden Gebäude heraus.</translation>
    </message>
    <message>
        <source>From September 7, 1940, German bombers attacked London on 57 nights in a row.</source>
        <translation>Vom 7. September 1940 an griffen deutsche Bomber London in 57 Nächten hintereinander an.</translation>
    </message>
    <message>
        <source>The Blitz against London and other British cities lasted until May 1941 and killed more than 40,000 civilians.</source>
        <translation>Der Blitz gegen London und andere britische Städte dauerte bis Mai 1941 und tötete über 40.000 Zivilisten.</translation>
    </message>
    <message>
        <source>Firefighters and volunteers saved St. Paul&apos;s, which became a symbol of the city&apos;s endurance.</source>
        <translation>Feuerwehrleute und Freiwillige retteten St. Paul&apos;s, das zum Sinnbild der Standhaftigkeit der Stadt wurde.</translation>
    </message>
    <message>
        <source>German troops advance into southern Russia.</source>
        <translation>Deutsche Truppen stoßen nach Südrussland vor.</translation>
    </message>
    <message>
        <source>On August 23, 1939, Germany and the Soviet Union signed a pact of non-aggression and secretly divided Eastern Europe between them.</source>
        <translation>Am 23. August 1939 schlossen Deutschland und die Sowjetunion einen Nichtangriffspakt und teilten Osteuropa insgeheim unter sich auf.</translation>
    </message>
    <message>
        <source>For almost two years the Soviet Union supplied Germany with grain and oil.</source>
        <translation>Fast zwei Jahre lang belieferte die Sowjetunion Deutschland mit Getreide und Öl.</translation>
    </message>
    <message>
        <source>On June 22, 1941, Germany and its allies invaded the Soviet Union on a front from the Baltic to the Black Sea.</source>
        <translation>Am 22. Juni 1941 fielen Deutschland und seine Verbündeten auf einer Front von der Ostsee bis zum Schwarzen Meer in die Sowjetunion ein.</translation>
    </message>
    <message>
        <source>In the summer of 1942 the German armies drove deep into southern Russia, towards Stalingrad and the Caucasus.</source>
        <translation>Im Sommer 1942 stießen die deutschen Armeen tief nach Südrussland vor, auf Stalingrad und den Kaukasus zu.</translation>
    </message>
    <message>
        <source>Obviously, this event has no historical counterpart.</source>
        <translation>Dieses Ereignis hat selbstverständlich kein geschichtliches Gegenstück.</translation>
    </message>
    <message>
        <source>Joseph Stalin ruled the Soviet Union as a dictator from the late 1920s until his death in 1953.</source>
        <translation>Josef Stalin beherrschte die Sowjetunion von den späten 1920er Jahren bis zu seinem Tod 1953 als Diktator.</translation>
    </message>
    <message>
        <source>His purges of the 1930s sent millions to prison camps and removed most of the Red Army&apos;s senior officers.</source>
        <translation>Seine Säuberungen der 1930er Jahre brachten Millionen in Straflager und beseitigten die meisten höheren Offiziere der Roten Armee.</translation>
    </message>
    <message>
        <source>No opposition survived that could have challenged him during the war.</source>
        <translation>Keine Opposition überlebte, die ihn im Krieg hätte herausfordern können.</translation>
    </message>
    <message>
        <source>An atomic test blast in the western United States.</source>
        <translation>Eine Atomtestexplosion im Westen der Vereinigten Staaten.</translation>
    </message>
    <message>
        <source>A German Messerschmitt Bf-110 twin-engine fighter.</source>
        <translation>Ein deutscher zweimotoriger Jäger Messerschmitt Bf-110.</translation>
    </message>
    <message>
        <source>Ju 87 Stuka dive bombers were the backbone of the German blitzkrieg against Poland, France, and the USSR.</source>
        <translation>Sturzkampfbomber Ju 87 Stuka waren das Rückgrat des deutschen Blitzkriegs gegen Polen, Frankreich und die UdSSR.</translation>
    </message>
    <message>
        <source>The Stuka was built by the Junkers aircraft company of Dessau.</source>
        <translation>Die Stuka wurde von den Junkers-Flugzeugwerken in Dessau gebaut.</translation>
    </message>
    <message>
        <source>After the Nazi government forced out its founder, Hugo Junkers, the company was run by the state-appointed manager Heinrich Koppenberg and grew into one of Germany&apos;s largest aircraft makers.</source>
        <translation>Nachdem die NS-Regierung den Gründer Hugo Junkers verdrängt hatte, leitete der staatlich eingesetzte Direktor Heinrich Koppenberg das Werk, das zu einem der größten Flugzeughersteller Deutschlands wuchs.</translation>
    </message>
    <message>
        <source>The V2 was 46 feet long and 5 feet in diameter.</source>
        <translation>Die V2 war 14 Meter lang und hatte einen Durchmesser von 1,5 Metern.</translation>
    </message>
    <message>
        <source>It carried a warhead of about one ton and came down faster than sound, so that there was no warning and no defense.</source>
        <translation>Sie trug einen Sprengkopf von etwa einer Tonne und kam schneller als der Schall herab, so dass es keine Warnung und keine Abwehr gab.</translation>
    </message>
    <message>
        <source>More than 3,000 V2s were fired from September 1944, chiefly at London and Antwerp.</source>
        <translation>Ab September 1944 wurden über 3.000 V2 abgefeuert, vor allem auf London und Antwerpen.</translation>
    </message>
    <message>
        <source>German engineers had also drawn up plans for a two-stage rocket, the A9/A10, meant to reach America.</source>
        <translation>Deutsche Ingenieure hatten auch Pläne für eine zweistufige Rakete, die A9/A10, entworfen, die Amerika erreichen sollte.</translation>
    </message>
    <message>
        <source>After the war Wernher von Braun and many of his team went to the United States, others to the Soviet Union.</source>
        <translation>Nach dem Krieg gingen Wernher von Braun und viele seiner Mitarbeiter in die Vereinigten Staaten, andere in die Sowjetunion.</translation>
    </message>
    <message>
        <source>Their work led to the first intercontinental missiles and the rockets of the space age.</source>
        <translation>Ihre Arbeit führte zu den ersten Interkontinentalraketen und den Raketen des Raumfahrtzeitalters.</translation>
    </message>
    <message>
        <source>A German type XXI submarine U-2534.</source>
        <translation>Ein deutsches U-Boot vom Typ XXI, U-2534.</translation>
    </message>
    <message>
        <source>Germany began the war with fewer than 60 U-boats.</source>
        <translation>Deutschland begann den Krieg mit weniger als 60 U-Booten.</translation>
    </message>
    <message>
        <source>It built well over a thousand more during the war, and most of them were lost.</source>
        <translation>Im Krieg baute es weit über tausend weitere, und die meisten davon gingen verloren.</translation>
    </message>
    <message>
        <source>The type XXI, designed to stay submerged for long periods, came too late to go to sea in numbers.</source>
        <translation>Der Typ XXI, gebaut, um lange Zeit getaucht zu bleiben, kam zu spät, um in größerer Zahl in See zu gehen.</translation>
    </message>
    <message>
        <source>Yugoslav troops surrender to German forces.</source>
        <translation>Jugoslawische Truppen ergeben sich den deutschen Streitkräften.</translation>
    </message>
    <message>
        <source>Under heavy German pressure, Yugoslavia joined the Axis on March 25, 1941.</source>
        <translation>Unter schwerem deutschem Druck trat Jugoslawien am 25. März 1941 der Achse bei.</translation>
    </message>
    <message>
        <source>Two days later officers in Belgrade overthrew the government of Prince Paul, and crowds cheered the break with the Axis.</source>
        <translation>Zwei Tage später stürzten Offiziere in Belgrad die Regierung des Prinzen Paul, und die Menge bejubelte den Bruch mit der Achse.</translation>
    </message>
    <message>
        <source>Hitler ordered the country crushed, and Axis forces invaded on April 6, 1941.</source>
        <translation>Hitler befahl, das Land zu zerschlagen, und am 6. April 1941 marschierten Truppen der Achse ein.</translation>
    </message>
    <message>
        <source>The Yugoslav army surrendered on April 17, and the country was divided among the Axis powers.</source>
        <translation>Die jugoslawische Armee kapitulierte am 17. April, und das Land wurde unter den Achsenmächten aufgeteilt.</translation>
    </message>
    <message>
        <source>Benito Mussolini addresses a crowd.</source>
        <translation>Benito Mussolini spricht zu einer Menschenmenge.</translation>
    </message>
    <message>
        <source>After the Allied landings in Sicily, the Fascist Grand Council turned against Mussolini, and on July 25, 1943 the King had him arrested.</source>
        <translation>Nach den alliierten Landungen auf Sizilien wandte sich der Große Faschistische Rat gegen Mussolini, und am 25. Juli 1943 ließ der König ihn verhaften.</translation>
    </message>
    <message>
        <source>In September 1943 German commandos freed him from a mountain hotel on the Gran Sasso.</source>
        <translation>Im September 1943 befreiten deutsche Kommandotruppen ihn aus einem Berghotel am Gran Sasso.</translation>
    </message>
    <message>
        <source>He then led a German-backed puppet state in northern Italy.</source>
        <translation>Danach führte er einen von Deutschland gestützten Marionettenstaat in Norditalien.</translation>
    </message>
    <message>
        <source>In April 1945 Italian partisans captured him near Lake Como and shot him.</source>
        <translation>Im April 1945 fingen italienische Partisanen ihn am Comer See und erschossen ihn.</translation>
    </message>
    <message>
        <source>B-17 Flying Fortresses on a bombing mission over a German city.</source>
        <translation>Fliegende Festungen B-17 auf einem Bombenangriff über einer deutschen Stadt.</translation>
    </message>
    <message>
        <source>The B-17 was famous for bringing its crews home despite heavy battle damage.</source>
        <translation>Die B-17 war berühmt dafür, ihre Besatzungen trotz schwerer Gefechtsschäden nach Hause zu bringen.</translation>
    </message>
    <message>
        <source>Boeing, Douglas and Lockheed-Vega built 12,731 of them.</source>
        <translation>Boeing, Douglas und Lockheed-Vega bauten 12.731 Stück.</translation>
    </message>
    <message>
        <source>Adolf Hitler at a party rally.</source>
        <translation>Adolf Hitler auf einem Parteitag.</translation>
    </message>
    <message>
        <source>In the elections of July 1932 the Nazi party became the largest party in the German parliament.</source>
        <translation>Bei den Wahlen im Juli 1932 wurde die NSDAP stärkste Partei im Reichstag.</translation>
    </message>
    <message>
        <source>On January 30, 1933, President Hindenburg appointed Hitler chancellor, and within months every other party was banned.</source>
        <translation>Am 30. Januar 1933 ernannte Reichspräsident Hindenburg Hitler zum Reichskanzler, und binnen Monaten waren alle anderen Parteien verboten.</translation>
    </message>
    <message>
        <source>When Hindenburg died in August 1934, Hitler took the powers of the president as well and became the sole ruler of Germany.</source>
        <translation>Als Hindenburg im August 1934 starb, übernahm Hitler auch die Befugnisse des Präsidenten und wurde Alleinherrscher Deutschlands.</translation>
    </message>
    <message>
        <source>French resistance fighters gather after the liberation of France.</source>
        <translation>Französische Widerstandskämpfer versammeln sich nach der Befreiung Frankreichs.</translation>
    </message>
    <message>
        <source>The Maquis were bands of resistance fighters who hid in the forests and mountains of France.</source>
        <translation>Der Maquis bestand aus Gruppen von Widerstandskämpfern, die sich in den Wäldern und Bergen Frankreichs verbargen.</translation>
    </message>
    <message>
        <source>Many of them were young men avoiding forced labour in Germany.</source>
        <translation>Viele von ihnen waren junge Männer, die sich der Zwangsarbeit in Deutschland entzogen.</translation>
    </message>
    <message>
        <source>Armed with weapons dropped by Allied aircraft, they sabotaged railways and attacked German troops.</source>
        <translation>Mit Waffen, die alliierte Flugzeuge abwarfen, sabotierten sie Eisenbahnen und griffen deutsche Truppen an.</translation>
    </message>
    <message>
        <source>In June 1944 their attacks delayed German reinforcements on their way to Normandy.</source>
        <translation>Im Juni 1944 hielten ihre Angriffe deutsche Verstärkungen auf dem Weg in die Normandie auf.</translation>
    </message>
    <message>
        <source>Vichy French troops march alongside their British captors in Syria, 1941.</source>
        <translation>Truppen des Vichy-Regimes marschieren neben ihren britischen Bewachern in Syrien, 1941.</translation>
    </message>
    <message>
        <source>Joseph Stalin with his foreign commissar, Vyacheslav Molotov.</source>
        <translation>Josef Stalin mit seinem Außenkommissar Wjatscheslaw Molotow.</translation>
    </message>
    <message>
        <source>It was Molotov who told the Soviet people of the German invasion by radio on June 22, 1941.</source>
        <translation>Molotow war es, der dem Sowjetvolk am 22. Juni 1941 im Rundfunk den deutschen Überfall verkündete.</translation>
    </message>
    <message>
        <source>Stalin himself spoke to the nation on July 3, 1941, calling for a patriotic war in which nothing was to be left to the enemy.</source>
        <translation>Stalin selbst sprach am 3. Juli 1941 zur Nation und rief zu einem vaterländischen Krieg auf, in dem dem Feind nichts überlassen werden sollte.</translation>
    </message>
    <message>
        <source>His broadcasts appealed to Russian patriotism and history rather than to communist doctrine.</source>
        <translation>Seine Ansprachen beriefen sich eher auf russischen Patriotismus und russische Geschichte als auf kommunistische Lehre.</translation>
    </message>
    <message>
        <source>Italian forces struggle against the severe winter of Russia.</source>
        <translation>Italienische Truppen kämpfen gegen den harten russischen Winter.</translation>
    </message>
    <message>
        <source>In the winter of 1942-43 temperatures on the Don and the Volga often fell below minus thirty degrees.</source>
        <translation>Im Winter 1942/43 fielen die Temperaturen an Don und Wolga oft unter minus dreißig Grad.</translation>
    </message>
    <message>
        <source>The Volga froze at Stalingrad, and Soviet trucks crossed the ice to supply the city&apos;s defenders.</source>
        <translation>Die Wolga fror bei Stalingrad zu, und sowjetische Lastwagen fuhren über das Eis, um die Verteidiger der Stadt zu versorgen.</translation>
    </message>
    <message>
        <source>Sensitive German radio transmissions during the war were coded with the aid of the Enigma machine.</source>
        <translation>Geheime deutsche Funksprüche wurden im Krieg mit Hilfe der Enigma-Maschine verschlüsselt.</translation>
    </message>
    <message>
        <source>Its rotating wheels scrambled every letter anew, and the Germans believed its code could not be broken.</source>
        <translation>Ihre Walzen verschlüsselten jeden Buchstaben neu, und die Deutschen hielten ihren Code für unknackbar.</translation>
    </message>
    <message>
        <source>Polish mathematicians first read Enigma messages in the 1930s and shared their work with Britain and France in 1939.</source>
        <translation>Polnische Mathematiker lasen in den 1930er Jahren als erste Enigma-Nachrichten und gaben ihre Erkenntnisse 1939 an Großbritannien und Frankreich weiter.</translation>
    </message>
    <message>
        <source>In May 1941 the Royal Navy captured the submarine U-110 together with its Enigma machine and code books.</source>
        <translation>Im Mai 1941 erbeutete die Royal Navy das U-Boot U-110 samt seiner Enigma-Maschine und den Schlüsselbüchern.</translation>
    </message>
    <message>
        <source>In June 1944 the US Navy captured U-505 off West Africa with her Enigma and codes on board.</source>
        <translation>Im Juni 1944 erbeutete die US Navy vor Westafrika U-505 mit Enigma und Schlüsseln an Bord.</translation>
    </message>
    <message>
        <source>In the Pacific, American codebreakers read Japanese naval signals, which led to the victory at Midway.</source>
        <translation>Im Pazifik lasen amerikanische Codeknacker japanische Marinefunksprüche mit, was zum Sieg bei Midway führte.</translation>
    </message>
</context>
<context>
    <name>EventTexts</name>
    <message>
        <source>The German occupation of France sends shock waves throughout the world.</source>
        <translation>Die deutsche Besetzung Frankreichs erschüttert die ganze Welt.</translation>
    </message>
    <message>
        <source>German troops march through the streets of Paris, as citizens look on apprehensively.</source>
        <translation>Deutsche Truppen marschieren durch die Straßen von Paris, während die Bürger bang zusehen.</translation>
    </message>
    <message>
        <source>Greenland becomes a protectorate of the United States.</source>
        <translation>Grönland wird Schutzgebiet der Vereinigten Staaten.</translation>
    </message>
    <message>
        <source>The government-in-exile of occupied Denmark is now based on the island.</source>
        <translation>Die Exilregierung des besetzten Dänemark hat nun ihren Sitz auf der Insel.</translation>
    </message>
    <message>
        <source>The US promises to keep Greenland out of German hands as long as Denmark is occupied.</source>
        <translation>Die USA versprechen, Grönland aus deutscher Hand zu halten, solange Dänemark besetzt ist.</translation>
    </message>
    <message>
        <source>The United Kingdom assumes control of Iceland.</source>
        <translation>Das Vereinigte Königreich übernimmt die Kontrolle über Island.</translation>
    </message>
    <message>
        <source>Because of the strategic location of the island-nation, Great Britain does not want Iceland to fall into the Axis&apos; hands.</source>
        <translation>Wegen der strategischen Lage des Inselstaates will Großbritannien nicht, dass Island der Achse in die Hände fällt.</translation>
    </message>
    <message>
        <source>Iraq becomes an Axis minor ally after a successful pro-Axis coup there.</source>
        <translation>Der Irak wird nach einem erfolgreichen achsenfreundlichen Putsch ein kleiner Verbündeter der Achse.</translation>
    </message>
    <message>
        <source>After the fall of France, Spain signs a pact with Italy, and becomes an Axis ally.</source>
        <translation>Nach dem Fall Frankreichs schließt Spanien einen Pakt mit Italien und wird Verbündeter der Achse.</translation>
    </message>
    <message>
        <source>Finland proclaims an alliance with Germany.</source>
        <translation>Finnland verkündet ein Bündnis mit Deutschland.</translation>
    </message>
    <message>
        <source>Norway and Sweden adopt a policy of non-interference, and the whole Scandinavian peninsula comes under German control.</source>
        <translation>Norwegen und Schweden verfolgen eine Politik der Nichteinmischung, und die ganze Skandinavische Halbinsel kommt unter deutsche Kontrolle.</translation>
    </message>
    <message>
        <source>The Japanese begin a campaign of suicide air attacks known as Kamikaze.</source>
        <translation>Die Japaner beginnen einen Feldzug von Selbstmordangriffen aus der Luft, genannt Kamikaze.</translation>
    </message>
    <message>
        <source>Japanese fighters that kamikaze are destroyed, but have double attack strength, and a greater chance of destroying enemy Battleships and Carriers.</source>
        <translation>Japanische Jäger, die Kamikaze fliegen, werden vernichtet, haben aber doppelte Angriffsstärke und eine größere Aussicht, feindliche Schlachtschiffe und Träger zu vernichten.</translation>
    </message>
    <message>
        <source>Tensions are high in Eastern Europe.</source>
        <translation>In Osteuropa herrscht große Spannung.</translation>
    </message>
    <message>
        <source>The German military machine, slowly re-built after Germany&apos;s defeat in World War I, and recently honed in the Spanish Civil War, is on the move.</source>
        <translation>Die deutsche Kriegsmaschine, nach Deutschlands Niederlage im Ersten Weltkrieg langsam wieder aufgebaut und jüngst im Spanischen Bürgerkrieg geschärft, setzt sich in Bewegung.</translation>
    </message>
    <message>
        <source>On the other side of the World, the Japanese have made their imperialistic designs known.</source>
        <translation>Auf der anderen Seite der Welt haben die Japaner ihre imperialistischen Absichten kundgetan.</translation>
    </message>
    <message>
        <source>The stage is set for the greatest conflict known to man.</source>
        <translation>Die Bühne ist bereitet für den größten Krieg, den die Menschheit kennt.</translation>
    </message>
    <message>
        <source>British morale sinks to an all-time low after severe Axis bombing in London.</source>
        <translation>Die britische Moral sinkt nach schweren Bombenangriffen der Achse auf London auf einen Tiefpunkt.</translation>
    </message>
    <message>
        <source>As a result, the cost of all units is doubled this turn.</source>
        <translation>Deshalb kosten alle Einheiten in dieser Spielrunde das Doppelte.</translation>
    </message>
    <message>
        <source>After the Axis attack on the Soviet Union, Joseph Stalin proclaims the beginning of the &quot;Great Patriotic War&quot;.</source>
        <translation>Nach dem Angriff der Achse auf die Sowjetunion verkündet Josef Stalin den Beginn des „Großen Vaterländischen Krieges“.</translation>
    </message>
    <message>
        <source>This causes a surge in worker productivity, resulting in a reduction in unit cost of 50% for this turn.</source>
        <translation>Das steigert die Arbeitsleistung sprunghaft und senkt die Kosten der Einheiten in dieser Spielrunde um 50 %.</translation>
    </message>
    <message>
        <source>A democratic revolution sweeps through the Soviet Union.</source>
        <translation>Eine demokratische Revolution erfasst die Sowjetunion.</translation>
    </message>
    <message>
        <source>Joseph Stalin is assassinated during the coup.</source>
        <translation>Josef Stalin wird während des Umsturzes ermordet.</translation>
    </message>
    <message>
        <source>As a result, skyrocketing inflation triples cost of units this turn.</source>
        <translation>Deshalb verdreifacht eine galoppierende Inflation die Kosten der Einheiten in dieser Spielrunde.</translation>
    </message>
    <message>
        <source>Additionally, the USSR is no longer allowed to attack neutral countries.</source>
        <translation>Außerdem darf die UdSSR keine neutralen Länder mehr angreifen.</translation>
    </message>
    <message>
        <source> has discovered the secret of atomic power.</source>
        <extracomment>piece of an older sentence (whole: NewTurnEvents, &quot;%1 has discovered the secret of atomic power.&quot;); keep its blanks</extracomment>
        <translation> hat das Geheimnis der Atomkraft entdeckt.</translation>
    </message>
    <message>
        <source>Atomic bombs may now be used in strategic bombing runs.</source>
        <translation>Atombomben können nun bei strategischen Bombenangriffen eingesetzt werden.</translation>
    </message>
    <message>
        <source>German aviation innovation leads to improvements in fighter performance.</source>
        <translation>Deutsche Neuerungen in der Luftfahrt verbessern die Leistung der Jäger.</translation>
    </message>
    <message>
        <source>German fighter attack and defense strength is increased by 10, and movement is increased by 1.</source>
        <translation>Angriffs- und Verteidigungsstärke deutscher Jäger steigen um 10, ihre Bewegung um 1.</translation>
    </message>
    <message>
        <source>Advances in German aviation technology lead to improved bomber range.</source>
        <translation>Fortschritte der deutschen Luftfahrttechnik vergrößern die Reichweite der Bomber.</translation>
    </message>
    <message>
        <source>German bombers movement rate is increased by 1.</source>
        <translation>Die Bewegung deutscher Bomber steigt um 1.</translation>
    </message>
    <message>
        <source>The German rocket program results in the development of the V2 rocket.</source>
        <translation>Das deutsche Raketenprogramm führt zur Entwicklung der V2-Rakete.</translation>
    </message>
    <message>
        <source>England and France will receive 1-6 points of bombing damage each turn.</source>
        <translation>England und Frankreich erleiden jede Spielrunde 1–6 Punkte Bombenschaden.</translation>
    </message>
    <message>
        <source>Axis anti-convoy operations are stepped up.</source>
        <translation>Die Achse verstärkt ihre Operationen gegen Geleitzüge.</translation>
    </message>
    <message>
        <source>Blockading effects are doubled this turn.</source>
        <translation>Die Wirkung von Blockaden ist in dieser Spielrunde verdoppelt.</translation>
    </message>
    <message>
        <source>In response to severe political pressure, and after viewing the fall of France, the Balkan states surrender to Germany.</source>
        <translation>Unter schwerem politischem Druck und nach dem Fall Frankreichs ergeben sich die Balkanstaaten Deutschland.</translation>
    </message>
    <message>
        <source>An internal coup in Yugoslavia leads to the installation of a Soviet puppet government.</source>
        <translation>Ein Umsturz in Jugoslawien führt zur Einsetzung einer sowjetischen Marionettenregierung.</translation>
    </message>
    <message>
        <source>The Balkans fall under the control of the USSR.</source>
        <translation>Der Balkan fällt unter die Kontrolle der UdSSR.</translation>
    </message>
    <message>
        <source>Benito Mussolini meets less Royalist opposition, and Italy gains a one time bonus of 25 resources.</source>
        <translation>Benito Mussolini trifft auf weniger Widerstand der Königstreuen, und Italien erhält einmalig 25 Ressourcen.</translation>
    </message>
    <message>
        <source>Allied bombers concentrate more on Axis industries and do double damage this turn.</source>
        <translation>Alliierte Bomber greifen verstärkt die Industrie der Achse an und richten in dieser Spielrunde doppelten Schaden an.</translation>
    </message>
    <message>
        <source>Adolf Hitler imposes double shifts on all factory workers.</source>
        <translation>Adolf Hitler ordnet für alle Fabrikarbeiter Doppelschichten an.</translation>
    </message>
    <message>
        <source>Germany gains a 30 point resource bonus this turn.</source>
        <translation>Deutschland erhält in dieser Spielrunde 30 Ressourcen zusätzlich.</translation>
    </message>
    <message>
        <source>An economic boom sweeps through liberated France.</source>
        <translation>Ein wirtschaftlicher Aufschwung erfasst das befreite Frankreich.</translation>
    </message>
    <message>
        <source>France receives a 30 point resource bonus.</source>
        <translation>Frankreich erhält 30 Ressourcen zusätzlich.</translation>
    </message>
    <message>
        <source>Resistance fighters smuggle out French gold reserves.</source>
        <translation>Widerstandskämpfer schmuggeln die französischen Goldreserven außer Landes.</translation>
    </message>
    <message>
        <source>Production at French colonies is doubled this turn.</source>
        <translation>Die Produktion in den französischen Kolonien ist in dieser Spielrunde verdoppelt.</translation>
    </message>
    <message>
        <source>Joseph Stalin broadcasts the first of many patriotic messages.</source>
        <translation>Josef Stalin hält die erste von vielen patriotischen Rundfunkansprachen.</translation>
    </message>
    <message>
        <source>He calls for all citizens to defend &quot;holy Russia&quot; against aggression.</source>
        <translation>Er ruft alle Bürger auf, das „heilige Russland“ gegen den Angreifer zu verteidigen.</translation>
    </message>
    <message>
        <source>Public fervor is ignited, resulting in a bonus of 40 resources to the USSR this turn.</source>
        <translation>Die Begeisterung des Volkes bringt der UdSSR in dieser Spielrunde 40 Ressourcen zusätzlich.</translation>
    </message>
    <message>
        <source>Severe Russian winter imposes a 50% penalty on all attacks against zones originally owned by the USSR.</source>
        <translation>Der harte russische Winter schwächt alle Angriffe auf ursprünglich sowjetische Zonen um 50%.</translation>
    </message>
    <message>
        <source>The US has broken the the Japanese and German codes!</source>
        <translation>Die USA haben den japanischen und den deutschen Code geknackt!</translation>
    </message>
    <message>
        <source>Since they now know what to expect, they are able to out-maneuver their opponents.</source>
        <translation>Da sie nun wissen, was sie erwartet, können sie ihre Gegner ausmanövrieren.</translation>
    </message>
    <message>
        <source>The United States receives a +10 advantage in naval battles.</source>
        <translation>Die Vereinigten Staaten erhalten in Seeschlachten einen Vorteil von +10.</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Top 10 Alliance Score: %1</source>
        <comment>an alliance&apos;s new high score: %1 the score</comment>
        <translation>Unter den 10 besten Bündniswertungen: %1</translation>
    </message>
    <message>
        <source>Hi Score %1: %2</source>
        <comment>a nation&apos;s new best: %1 the nation, %2 the score</comment>
        <translation>Bestwertung für %1: %2</translation>
    </message>
    <message>
        <source>Enter Name of Player for %1</source>
        <comment>%1: the nation</comment>
        <translation>Name des Spielers für %1:</translation>
    </message>
    <message>
        <source>Enter Team Name for Allies:</source>
        <comment>asks for the alliance&apos;s name</comment>
        <translation>Name der Mannschaft der Alliierten:</translation>
    </message>
    <message>
        <source>Enter Team Name for Axis:</source>
        <comment>asks for the alliance&apos;s name</comment>
        <translation>Name der Mannschaft der Achse:</translation>
    </message>
</context>
<context>
    <name>IowaFacts</name>
    <message>
        <source>The Iowa-class battleships were the last battleships built for the United States Navy.</source>
        <translation>Die Schlachtschiffe der Iowa-Klasse waren die letzten Schlachtschiffe, die für die United States Navy gebaut wurden.</translation>
    </message>
    <message>
        <source>Four were completed: Iowa, New Jersey, Missouri and Wisconsin, all commissioned between 1943 and 1944.</source>
        <translation>Vier wurden fertiggestellt: Iowa, New Jersey, Missouri und Wisconsin, alle zwischen 1943 und 1944 in Dienst gestellt.</translation>
    </message>
    <message>
        <source>Each ship was 887 feet long and displaced about 45,000 tons.</source>
        <translation>Jedes Schiff war 270 Meter lang und verdrängte etwa 45.000 Tonnen.</translation>
    </message>
    <message>
        <source>Nine 16-inch guns in three turrets could strike targets more than 20 miles away.</source>
        <translation>Neun 40,6-cm-Geschütze in drei Türmen trafen Ziele in über 32 Kilometern Entfernung.</translation>
    </message>
    <message>
        <source>A top speed of about 33 knots let them keep pace with the fast carriers they escorted.</source>
        <translation>Mit einer Höchstgeschwindigkeit von etwa 33 Knoten hielten sie mit den schnellen Trägern Schritt, die sie begleiteten.</translation>
    </message>
    <message>
        <source>On September 2, 1945, Japan signed its surrender on the deck of the USS Missouri in Tokyo Bay.</source>
        <translation>Am 2. September 1945 unterzeichnete Japan seine Kapitulation an Deck der USS Missouri in der Bucht von Tokio.</translation>
    </message>
    <message>
        <source>The class was called back to service in Korea, Vietnam and the Gulf War of 1991.</source>
        <translation>Die Klasse wurde für Korea, Vietnam und den Golfkrieg von 1991 wieder in Dienst gestellt.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Human</source>
        <extracomment>New Game Options: the nation is played by a person</extracomment>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>New Game Options: the nation is played by the computer</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>USSR</source>
        <translation>UdSSR</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>No Resources</source>
        <translation>Keine Ressourcen</translation>
    </message>
    <message>
        <source>Resources</source>
        <extracomment>the resources a nation spends; also the last word of a price (&quot;... for 20 Resources&quot;)</extracomment>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>the command that moves the units of the selected zone</extracomment>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>Please select a Zone that contains Units that you own.</source>
        <translation>Bitte wählen Sie eine Zone mit Einheiten, die Ihnen gehören.</translation>
    </message>
    <message>
        <source>Infantry</source>
        <translation>Infanterie</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Panzer</translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation>Jäger</translation>
    </message>
    <message>
        <source>Bomber</source>
        <translation>Bomber</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transporter</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Träger</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Zerstörer</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>U-Boot</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Schlachtschiff</translation>
    </message>
    <message>
        <source>End Your Turn Now?</source>
        <extracomment>the current nation&apos;s turn, not the game turn of all seven nations</extracomment>
        <translation>Zug jetzt beenden?</translation>
    </message>
    <message>
        <source>Turn On</source>
        <extracomment>piece of a System Functions button, before &quot;So&amp;und&quot; or &quot;&amp;Music&quot;; the whole captions are in SystemFunctions</extracomment>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <extracomment>piece of a System Functions button, before &quot;So&amp;und&quot; or &quot;&amp;Music&quot;; the whole captions are in SystemFunctions</extracomment>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <extracomment>the sound effects (not the music); keep one &amp; for its key</extracomment>
        <translation>Ge&amp;räusche</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>keep one &amp; for its key</extracomment>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Wollen Sie das Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>Do you want to save the game in progress?</source>
        <translation>Wollen Sie das laufende Spiel speichern?</translation>
    </message>
    <message>
        <source>Waiting for </source>
        <extracomment>piece of an older sentence (whole: NetworkWaiting, &quot;Waiting for %1...&quot;); keep its blanks</extracomment>
        <translation>Warten auf </translation>
    </message>
    <message>
        <source>Build a Factory</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build a Factory for %n Resources&quot;); keep its blanks</extracomment>
        <translation>Eine Fabrik bauen</translation>
    </message>
    <message>
        <source>Build an AA-Gun</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build an AA-Gun for %n Resources&quot;); keep its blanks</extracomment>
        <translation>Eine Flak bauen</translation>
    </message>
    <message>
        <source>Build an Airfield</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build an Airfield for %n Resources&quot;); keep its blanks</extracomment>
        <translation>Einen Flugplatz bauen</translation>
    </message>
    <message>
        <source>for</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build a Factory for %n Resources&quot;); keep its blanks</extracomment>
        <translation>für</translation>
    </message>
    <message>
        <source>Production Point Damage!</source>
        <extracomment>piece of an older sentence (whole: StrategicBombing, &quot;%n Production Point Damage!&quot;); keep its blanks</extracomment>
        <translation>Schaden an Produktionspunkten!</translation>
    </message>
    <message>
        <source>No Production Damage was dealt.</source>
        <translation>Es wurde kein Produktionsschaden angerichtet.</translation>
    </message>
    <message>
        <source>Factory Destroyed!</source>
        <translation>Fabrik zerstört!</translation>
    </message>
    <message>
        <source>AA Gun Destroyed!</source>
        <translation>Flak zerstört!</translation>
    </message>
    <message>
        <source>Airfield Destroyed!</source>
        <translation>Flugplatz zerstört!</translation>
    </message>
    <message>
        <source>Strategic Bombing Results</source>
        <translation>Ergebnis des strategischen Bombenangriffs</translation>
    </message>
    <message>
        <source>Destroyed by AA Fire!</source>
        <translation>Von Flakfeuer zerstört!</translation>
    </message>
    <message>
        <source>AA Fire</source>
        <extracomment>anti-aircraft fire</extracomment>
        <translation>Flakfeuer</translation>
    </message>
    <message>
        <source>Some Air Units are not on Airfields or Carriers and will be lost.  Continue anyway?</source>
        <translation>Einige Lufteinheiten stehen nicht auf Flugplätzen oder Trägern und gehen verloren.  Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Ranking on Turn</source>
        <extracomment>piece of an older sentence (whole: Scores, &quot;Ranking on Turn %1&quot;); keep its blanks</extracomment>
        <translation>Rangfolge in Spielrunde</translation>
    </message>
    <message>
        <source>Spring</source>
        <extracomment>the season</extracomment>
        <translation>Frühjahr</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Sommer</translation>
    </message>
    <message>
        <source>Fall</source>
        <extracomment>the season (autumn)</extracomment>
        <translation>Herbst</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>Turn</source>
        <extracomment>a game turn of all seven nations; piece of an older sentence (whole: Calendar, &quot;Turn %1, %2 %3&quot;)</extracomment>
        <translation>Spielrunde</translation>
    </message>
    <message>
        <source>Germany:  Do you want to impose a Vichy government in France?  Doing so will grant you half of any Resources produced at French zones, as long as you hold France, but will reduce the Axis&apos; final score should they win.</source>
        <translation>Deutschland:  Wollen Sie in Frankreich eine Vichy-Regierung einsetzen?  Damit erhalten Sie die Hälfte aller in französischen Zonen erzeugten Ressourcen, solange Sie Frankreich halten, doch die Endwertung der Achse sinkt, falls sie siegt.</translation>
    </message>
    <message>
        <source>Shore Bombardment had no effect!</source>
        <translation>Die Küstenbeschießung blieb ohne Wirkung!</translation>
    </message>
    <message>
        <source>eliminated by Shore Bombardment!</source>
        <translation>durch Küstenbeschießung vernichtet!</translation>
    </message>
    <message>
        <source> Computer Player is Acting ...</source>
        <extracomment>piece of an older sentence (whole: ComputerPlayer); keep its blanks</extracomment>
        <translation> Computerspieler ist am Zug ...</translation>
    </message>
    <message>
        <source> forces attack </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 forces attack %2!&quot;); keep its blanks</extracomment>
        <translation> Streitkräfte greifen an: </translation>
    </message>
    <message>
        <source>US</source>
        <extracomment>a nation&apos;s adjective before a noun (&quot;US forces&quot;); the forms for each noun are in Nations</extracomment>
        <translation>US</translation>
    </message>
    <message>
        <source>British</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Britische</translation>
    </message>
    <message>
        <source>French</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Französische</translation>
    </message>
    <message>
        <source>Soviet</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Sowjetische</translation>
    </message>
    <message>
        <source>German</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Deutsche</translation>
    </message>
    <message>
        <source>Japanese</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Japanische</translation>
    </message>
    <message>
        <source>Italian</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Italienische</translation>
    </message>
    <message>
        <source> forces have conquered </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 forces have conquered %2!&quot;); keep its blanks</extracomment>
        <translation> Streitkräfte haben erobert: </translation>
    </message>
    <message>
        <source> Computer Player has Completed its Turn</source>
        <extracomment>piece of an older sentence (whole: ComputerPlayer); keep its blanks</extracomment>
        <translation> Computerspieler hat seinen Zug beendet</translation>
    </message>
    <message>
        <source> fleet engages enemy fleet near </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 fleet engages enemy fleet near %2!&quot;); keep its blanks</extracomment>
        <translation> Flotte stellt feindliche Flotte bei </translation>
    </message>
    <message>
        <source> Bombers have bombed </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 Bombers have bombed %2!&quot;); keep its blanks</extracomment>
        <translation> Bomber haben bombardiert: </translation>
    </message>
    <message>
        <source>&apos;s Value is reduced by </source>
        <extracomment>piece of an older sentence (whole: AtomicBomb, &quot;%1&apos;s Value is reduced by %2&quot;); keep its blanks</extracomment>
        <translation>: Wert sinkt um </translation>
    </message>
    <message>
        <source>Do you want to continue playing this game even though a victor has been declared?</source>
        <translation>Wollen Sie dieses Spiel weiterspielen, obwohl ein Sieger feststeht?</translation>
    </message>
    <message>
        <source>The Allies have</source>
        <extracomment>piece of an older sentence (whole: Victory); keep its blanks</extracomment>
        <translation>Die Alliierten haben</translation>
    </message>
    <message>
        <source>Axis has</source>
        <extracomment>piece of an older sentence (whole: Victory); keep its blanks</extracomment>
        <translation>Die Achse hat</translation>
    </message>
    <message>
        <source> met their Victory Conditions!</source>
        <extracomment>piece of an older sentence (whole: Victory); keep its blanks</extracomment>
        <translation> ihre Siegbedingungen erfüllt!</translation>
    </message>
    <message>
        <source>Victory!</source>
        <translation>Sieg!</translation>
    </message>
    <message>
        <source> air units engage enemy fleet near </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 air units engage enemy fleet near %2!&quot;); keep its blanks</extracomment>
        <translation> Lufteinheiten stellen feindliche Flotte bei </translation>
    </message>
    <message>
        <source>Top 10 Alliance Score</source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Top 10 Alliance Score: %1&quot;); keep its blanks</extracomment>
        <translation>Die 10 besten Bündniswertungen</translation>
    </message>
    <message>
        <source>Enter Team Name for </source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Enter Team Name for Allies:&quot;); keep its blanks</extracomment>
        <translation>Name der Mannschaft für </translation>
    </message>
    <message>
        <source>Hi Score </source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Hi Score %1: %2&quot;); keep its blanks</extracomment>
        <translation>Höchstwertung </translation>
    </message>
    <message>
        <source>Enter Name of Player for </source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Enter Name of Player for %1&quot;); keep its blanks</extracomment>
        <translation>Name des Spielers für </translation>
    </message>
    <message>
        <source>Do you want to enter Free For All mode?</source>
        <extracomment>asked after a victory; in Free For All mode every nation fights for itself</extracomment>
        <translation>Wollen Sie in den Modus Jeder gegen jeden wechseln?</translation>
    </message>
    <message>
        <source>Please make at least one Player Human.</source>
        <translation>Bitte machen Sie mindestens einen Spieler zum Menschen.</translation>
    </message>
    <message>
        <source>You are only allowed to leave the network game while another player is taking their turn.</source>
        <translation>Sie dürfen das Netzwerkspiel nur verlassen, während ein anderer Spieler am Zug ist.</translation>
    </message>
    <message>
        <source>You must select at least one Nation.</source>
        <translation>Sie müssen mindestens eine Nation wählen.</translation>
    </message>
    <message>
        <source>You cannot select all Nations in a network game.</source>
        <translation>In einem Netzwerkspiel können Sie nicht alle Nationen wählen.</translation>
    </message>
    <message>
        <source>Your Nation does not support attacks on neutral powers.</source>
        <translation>Ihre Nation erlaubt keine Angriffe auf neutrale Mächte.</translation>
    </message>
    <message>
        <source>Could not locate setup file.</source>
        <translation>Die Aufstellungsdatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The war ends here: a saved game holds no game turn after this one.</source>
        <translation>Der Krieg endet hier: Ein gespeichertes Spiel fasst keine weitere Spielrunde.</translation>
    </message>
</context>
<context>
    <name>Nations</name>
    <message>
        <source>US</source>
        <comment>the computer player</comment>
        <translation>amerikanische</translation>
    </message>
    <message>
        <source>British</source>
        <comment>the computer player</comment>
        <translation>britische</translation>
    </message>
    <message>
        <source>French</source>
        <comment>the computer player</comment>
        <translation>französische</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>the computer player</comment>
        <translation>sowjetische</translation>
    </message>
    <message>
        <source>German</source>
        <comment>the computer player</comment>
        <translation>deutsche</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>the computer player</comment>
        <translation>japanische</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>the computer player</comment>
        <translation>italienische</translation>
    </message>
    <message>
        <source>US</source>
        <comment>forces</comment>
        <translation>Amerikanische</translation>
    </message>
    <message>
        <source>British</source>
        <comment>forces</comment>
        <translation>Britische</translation>
    </message>
    <message>
        <source>French</source>
        <comment>forces</comment>
        <translation>Französische</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>forces</comment>
        <translation>Sowjetische</translation>
    </message>
    <message>
        <source>German</source>
        <comment>forces</comment>
        <translation>Deutsche</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>forces</comment>
        <translation>Japanische</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>forces</comment>
        <translation>Italienische</translation>
    </message>
    <message>
        <source>US</source>
        <comment>fleet</comment>
        <translation>amerikanische</translation>
    </message>
    <message>
        <source>British</source>
        <comment>fleet</comment>
        <translation>britische</translation>
    </message>
    <message>
        <source>French</source>
        <comment>fleet</comment>
        <translation>französische</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>fleet</comment>
        <translation>sowjetische</translation>
    </message>
    <message>
        <source>German</source>
        <comment>fleet</comment>
        <translation>deutsche</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>fleet</comment>
        <translation>japanische</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>fleet</comment>
        <translation>italienische</translation>
    </message>
    <message>
        <source>US</source>
        <comment>bombers</comment>
        <translation>Amerikanische</translation>
    </message>
    <message>
        <source>British</source>
        <comment>bombers</comment>
        <translation>Britische</translation>
    </message>
    <message>
        <source>French</source>
        <comment>bombers</comment>
        <translation>Französische</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>bombers</comment>
        <translation>Sowjetische</translation>
    </message>
    <message>
        <source>German</source>
        <comment>bombers</comment>
        <translation>Deutsche</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>bombers</comment>
        <translation>Japanische</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>bombers</comment>
        <translation>Italienische</translation>
    </message>
    <message>
        <source>US</source>
        <comment>air units</comment>
        <translation>Amerikanische</translation>
    </message>
    <message>
        <source>British</source>
        <comment>air units</comment>
        <translation>Britische</translation>
    </message>
    <message>
        <source>French</source>
        <comment>air units</comment>
        <translation>Französische</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>air units</comment>
        <translation>Sowjetische</translation>
    </message>
    <message>
        <source>German</source>
        <comment>air units</comment>
        <translation>Deutsche</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>air units</comment>
        <translation>Japanische</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>air units</comment>
        <translation>Italienische</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Select Network Save File</source>
        <translation>Gemeinsame Spieldatei wählen</translation>
    </message>
    <message>
        <source>Vexor (*.VXG)</source>
        <comment>file dialog filter: keep the pattern in brackets</comment>
        <translation>Vexor-Spielstände (*.VXG)</translation>
    </message>
    <message>
        <source>The game in %1 is still being set up. Waiting for it...</source>
        <comment>%1: the shared file&apos;s name</comment>
        <translation>Das Spiel in %1 wird noch eingerichtet. Bitte warten …</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Join a Network Game</source>
        <translation>Einem Netzwerkspiel beitreten</translation>
    </message>
</context>
<context>
    <name>NetworkWaiting</name>
    <message>
        <source>Waiting for %1...</source>
        <comment>%1: the nation to move</comment>
        <translation>Warten auf %1 …</translation>
    </message>
</context>
<context>
    <name>NewTurnEvents</name>
    <message>
        <source>%1 has discovered the secret of atomic power.</source>
        <comment>%1: the nation</comment>
        <translation>%1: Das Geheimnis der Atomkraft ist entdeckt.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>Ranking on Turn %1</source>
        <comment>the scores&apos; heading: %1 the number of the game turn</comment>
        <translation>Rangfolge in Spielrunde %1</translation>
    </message>
</context>
<context>
    <name>StrategicBombing</name>
    <message numerus="yes">
        <source>%n Production Point Damage!</source>
        <comment>bombing result: %n production points destroyed</comment>
        <translation>
            <numerusform>%n Produktionspunkt Schaden!</numerusform>
            <numerusform>%n Produktionspunkte Schaden!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemFunctions</name>
    <message>
        <source>Turn On So&amp;und</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation>Ge&amp;räusche einschalten</translation>
    </message>
    <message>
        <source>Turn Off So&amp;und</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation>Ge&amp;räusche ausschalten</translation>
    </message>
    <message>
        <source>Turn On &amp;Music</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation>&amp;Musik einschalten</translation>
    </message>
    <message>
        <source>Turn Off &amp;Music</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation>&amp;Musik ausschalten</translation>
    </message>
</context>
<context>
    <name>TMapBoardAccessible</name>
    <message>
        <source>Held by %1.</source>
        <comment>a land zone&apos;s owner</comment>
        <translation>Im Besitz von %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a count of units and their type&apos;s name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a nation and its units in a zone</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No units.</source>
        <translation>Keine Einheiten.</translation>
    </message>
    <message>
        <source>Units: %1.</source>
        <comment>the units in a zone, by nation</comment>
        <translation>Einheiten: %1.</translation>
    </message>
</context>
<context>
    <name>TProfile</name>
    <message>
        <source>The profile %1 cannot be read; the default preferences apply.</source>
        <translation>Das Profil %1 ist nicht lesbar; es gelten die Standardeinstellungen.</translation>
    </message>
</context>
<context>
    <name>TQtView</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Open a Saved Game</source>
        <translation>Gespeichertes Spiel öffnen</translation>
    </message>
    <message>
        <source>%1: %2 in %3</source>
        <comment>unit type, count, zone</comment>
        <translation>%1: %2 in %3</translation>
    </message>
</context>
<context>
    <name>UnitNotes</name>
    <message>
        <source>The Attack/Defense strength of Land Units is halved when they strike Air Units.</source>
        <translation>Die Angriffs-/Verteidigungsstärke von Landeinheiten ist halbiert, wenn sie Lufteinheiten angreifen.</translation>
    </message>
    <message>
        <source>Two Infantry Units or one Armor Unit can be loaded onto a single Transport.</source>
        <translation>Zwei Infanterieeinheiten oder eine Panzereinheit passen auf einen Transporter.</translation>
    </message>
    <message>
        <source>When engaged in battle, Land Units will always attack enemy Land Units before attacking Air Units.</source>
        <translation>Im Gefecht greifen Landeinheiten stets zuerst feindliche Landeinheiten an, dann Lufteinheiten.</translation>
    </message>
    <message>
        <source>Fighters can attack Land, Air or Sea Units.</source>
        <translation>Jäger können Land-, Luft- und Seeeinheiten angreifen.</translation>
    </message>
    <message>
        <source>They may fly over enemy-occupied Zones without attacking.</source>
        <translation>Sie dürfen feindlich besetzte Zonen überfliegen, ohne anzugreifen.</translation>
    </message>
    <message>
        <source>You can instruct Air Units to attack when over an enemy-occupied Zone by chosing the &quot;Air Strike&quot; command button.</source>
        <translation>Über einer feindlich besetzten Zone greifen Lufteinheiten an, wenn Sie die Schaltfläche „Luftangriff“ wählen.</translation>
    </message>
    <message>
        <source>Fighters must end their turn based at an Airfield ( owned by you or an ally ) or Carrier ( owned only by you ) or they will be lost.</source>
        <translation>Jäger müssen ihren Zug auf einem Flugplatz (Ihrem oder dem eines Verbündeten) oder einem Träger (nur Ihrem eigenen) beenden, sonst gehen sie verloren.</translation>
    </message>
    <message>
        <source>Four Fighters may land on a single Carrier.</source>
        <translation>Vier Jäger können auf einem Träger landen.</translation>
    </message>
    <message>
        <source>Bombers can attack Land, Air or Sea Units.</source>
        <translation>Bomber können Land-, Luft- und Seeeinheiten angreifen.</translation>
    </message>
    <message>
        <source>When flying over enemy-occupied Zones, Bombers can conduct Strategic Bombing runs, that can damage enemy production.</source>
        <translation>Über feindlich besetzten Zonen können Bomber strategische Bombenangriffe fliegen, die die feindliche Produktion schädigen.</translation>
    </message>
    <message>
        <source>Bombers must end their turn based at an Airfield ( owned by you or an ally ) or they will be lost.</source>
        <translation>Bomber müssen ihren Zug auf einem Flugplatz (Ihrem oder dem eines Verbündeten) beenden, sonst gehen sie verloren.</translation>
    </message>
    <message>
        <source>A single Transport can carry two Infantry Units or one Armor Unit.</source>
        <translation>Ein Transporter kann zwei Infanterieeinheiten oder eine Panzereinheit befördern.</translation>
    </message>
    <message>
        <source>If a Transport is destroyed in battle, and Units aboard the ship are lost.</source>
        <translation>Wird ein Transporter im Gefecht vernichtet, gehen auch die Einheiten an Bord verloren.</translation>
    </message>
    <message>
        <source>Carriers serve as mobile naval air fields.</source>
        <translation>Träger dienen als bewegliche Flugplätze zur See.</translation>
    </message>
    <message>
        <source>Up to four Fighters may use a single Carrier as an air base.</source>
        <translation>Bis zu vier Jäger können einen Träger als Stützpunkt nutzen.</translation>
    </message>
    <message>
        <source>Destroyers are swift, small warships.</source>
        <translation>Zerstörer sind schnelle, kleine Kriegsschiffe.</translation>
    </message>
    <message>
        <source>They are used as escort vessels and scouts.</source>
        <translation>Sie dienen als Geleitschiffe und Aufklärer.</translation>
    </message>
    <message>
        <source>Destroyers can move three Zones per turn, while all other Naval Units may move only two.</source>
        <translation>Zerstörer können drei Zonen je Zug fahren, alle anderen Seeeinheiten nur zwei.</translation>
    </message>
    <message>
        <source>Any units that attacks a Submarine, unless it is another Submarine, receives a 50% penalty to their attack strength.</source>
        <translation>Jede Einheit außer einem U-Boot, die ein U-Boot angreift, erleidet einen Abzug von 50% auf ihre Angriffsstärke.</translation>
    </message>
    <message>
        <source>When you attack with Submarines, any enemy vessel destroyed by a Submarine hit are not allowed a counter-attack.</source>
        <translation>Greifen Sie mit U-Booten an, dürfen feindliche Schiffe, die ein U-Boot-Treffer vernichtet, nicht zurückschlagen.</translation>
    </message>
    <message>
        <source>Submarines will blockade resources when left in an enemy&apos;s port sea zone.</source>
        <translation>U-Boote blockieren Ressourcen, wenn sie in der Hafenseezone eines Feindes stehen.</translation>
    </message>
    <message>
        <source>Battleships provide the offensive punch for a fleet.</source>
        <translation>Schlachtschiffe geben einer Flotte ihre Schlagkraft.</translation>
    </message>
    <message>
        <source>Fleets that contain Battleships can eliminate adjacent enemy ground units by conducting shore bombardment once per turn.</source>
        <translation>Flotten mit Schlachtschiffen können einmal je Zug durch Küstenbeschießung feindliche Bodentruppen in angrenzenden Zonen vernichten.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message numerus="yes">
        <source>%n Infantry</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Infanterie</numerusform>
            <numerusform>%n Infanterie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Armor</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Panzer</numerusform>
            <numerusform>%n Panzer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Fighter</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Jäger</numerusform>
            <numerusform>%n Jäger</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Bomber</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Bomber</numerusform>
            <numerusform>%n Bomber</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Transport</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Transporter</numerusform>
            <numerusform>%n Transporter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Carrier</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Träger</numerusform>
            <numerusform>%n Träger</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Destroyer</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Zerstörer</numerusform>
            <numerusform>%n Zerstörer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Submarine</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n U-Boot</numerusform>
            <numerusform>%n U-Boote</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Battleship</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n Schlachtschiff</numerusform>
            <numerusform>%n Schlachtschiffe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Victory</name>
    <message>
        <source>The Allies have met their Victory Conditions!</source>
        <comment>the game&apos;s end</comment>
        <translation>Die Alliierten haben ihre Siegbedingungen erfüllt!</translation>
    </message>
    <message>
        <source>Axis has met their Victory Conditions!</source>
        <comment>the game&apos;s end</comment>
        <translation>Die Achse hat ihre Siegbedingungen erfüllt!</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Open Sea</source>
        <extracomment>a sea zone with no land zone near it</extracomment>
        <translation>Offene See</translation>
    </message>
    <message>
        <source>Sea off %1</source>
        <extracomment>a sea zone: %1 the land zone beside it</extracomment>
        <translation>See vor %1</translation>
    </message>
    <message>
        <source>Sea off %1 and %2</source>
        <extracomment>a sea zone: %1 and %2 the land zones beside it</extracomment>
        <translation>See vor %1 und %2</translation>
    </message>
    <message>
        <source>Sea east of %1</source>
        <extracomment>a sea zone beside land: it lies east of %1, a land zone</extracomment>
        <translation>See östlich von %1</translation>
    </message>
    <message>
        <source>Sea southeast of %1</source>
        <extracomment>a sea zone beside land: it lies southeast of %1, a land zone</extracomment>
        <translation>See südöstlich von %1</translation>
    </message>
    <message>
        <source>Sea south of %1</source>
        <extracomment>a sea zone beside land: it lies south of %1, a land zone</extracomment>
        <translation>See südlich von %1</translation>
    </message>
    <message>
        <source>Sea southwest of %1</source>
        <extracomment>a sea zone beside land: it lies southwest of %1, a land zone</extracomment>
        <translation>See südwestlich von %1</translation>
    </message>
    <message>
        <source>Sea west of %1</source>
        <extracomment>a sea zone beside land: it lies west of %1, a land zone</extracomment>
        <translation>See westlich von %1</translation>
    </message>
    <message>
        <source>Sea northwest of %1</source>
        <extracomment>a sea zone beside land: it lies northwest of %1, a land zone</extracomment>
        <translation>See nordwestlich von %1</translation>
    </message>
    <message>
        <source>Sea north of %1</source>
        <extracomment>a sea zone beside land: it lies north of %1, a land zone</extracomment>
        <translation>See nördlich von %1</translation>
    </message>
    <message>
        <source>Sea northeast of %1</source>
        <extracomment>a sea zone beside land: it lies northeast of %1, a land zone</extracomment>
        <translation>See nordöstlich von %1</translation>
    </message>
    <message>
        <source>Open Sea east of %1</source>
        <extracomment>a sea zone out of sight of land: it lies east of %1, a land zone</extracomment>
        <translation>Offene See östlich von %1</translation>
    </message>
    <message>
        <source>Open Sea southeast of %1</source>
        <extracomment>a sea zone out of sight of land: it lies southeast of %1, a land zone</extracomment>
        <translation>Offene See südöstlich von %1</translation>
    </message>
    <message>
        <source>Open Sea south of %1</source>
        <extracomment>a sea zone out of sight of land: it lies south of %1, a land zone</extracomment>
        <translation>Offene See südlich von %1</translation>
    </message>
    <message>
        <source>Open Sea southwest of %1</source>
        <extracomment>a sea zone out of sight of land: it lies southwest of %1, a land zone</extracomment>
        <translation>Offene See südwestlich von %1</translation>
    </message>
    <message>
        <source>Open Sea west of %1</source>
        <extracomment>a sea zone out of sight of land: it lies west of %1, a land zone</extracomment>
        <translation>Offene See westlich von %1</translation>
    </message>
    <message>
        <source>Open Sea northwest of %1</source>
        <extracomment>a sea zone out of sight of land: it lies northwest of %1, a land zone</extracomment>
        <translation>Offene See nordwestlich von %1</translation>
    </message>
    <message>
        <source>Open Sea north of %1</source>
        <extracomment>a sea zone out of sight of land: it lies north of %1, a land zone</extracomment>
        <translation>Offene See nördlich von %1</translation>
    </message>
    <message>
        <source>Open Sea northeast of %1</source>
        <extracomment>a sea zone out of sight of land: it lies northeast of %1, a land zone</extracomment>
        <translation>Offene See nordöstlich von %1</translation>
    </message>
</context>
<context>
    <name>Zones</name>
    <message>
        <source>Western Canada</source>
        <translation>Westkanada</translation>
    </message>
    <message>
        <source>Ontario</source>
        <translation>Ontario</translation>
    </message>
    <message>
        <source>Alaska</source>
        <translation>Alaska</translation>
    </message>
    <message>
        <source>Yukon</source>
        <translation>Yukon</translation>
    </message>
    <message>
        <source>Northwest Territories</source>
        <translation>Nordwest-Territorien</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grönland</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>Québec</source>
        <translation>Québec</translation>
    </message>
    <message>
        <source>Eastern United States</source>
        <translation>Östliche USA</translation>
    </message>
    <message>
        <source>Western United States</source>
        <translation>Westliche USA</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentinien</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexiko</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>England</source>
        <translation>England</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>Skandinavien</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Ägypten</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libyen</translation>
    </message>
    <message>
        <source>North Africa</source>
        <translation>Nordafrika</translation>
    </message>
    <message>
        <source>Italian East Africa</source>
        <translation>Italienisch-Ostafrika</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Südafrika</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Elfenbeinküste</translation>
    </message>
    <message>
        <source>Central Africa</source>
        <translation>Zentralafrika</translation>
    </message>
    <message>
        <source>The Baltics</source>
        <translation>Baltikum</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippinen</translation>
    </message>
    <message>
        <source>Borneo/Celebes</source>
        <translation>Borneo/Celebes</translation>
    </message>
    <message>
        <source>Caroline Islands</source>
        <translation>Karolinen</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonen</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Neuseeland</translation>
    </message>
    <message>
        <source>Hawaiins</source>
        <extracomment>the key is misspelt and stays so; the zone is Hawaii</extracomment>
        <translation>Hawaii</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Vladivostok</source>
        <translation>Wladiwostok</translation>
    </message>
    <message>
        <source>Manchuria</source>
        <translation>Mandschurei</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Indochina</source>
        <translation>Indochina</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolei</translation>
    </message>
    <message>
        <source>Occupied China</source>
        <translation>Besetztes China</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Karelia</source>
        <translation>Karelien</translation>
    </message>
    <message>
        <source>The Balkans</source>
        <translation>Balkan</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Naher Osten</translation>
    </message>
    <message>
        <source>Moscow</source>
        <translation>Moskau</translation>
    </message>
    <message>
        <source>Siberia</source>
        <translation>Sibirien</translation>
    </message>
    <message>
        <source>Urals</source>
        <translation>Ural</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kasachstan</translation>
    </message>
    <message>
        <source>Yakutsk</source>
        <translation>Jakutsk</translation>
    </message>
    <message>
        <source>Krasnoyarsk</source>
        <translation>Krasnojarsk</translation>
    </message>
    <message>
        <source>Irkutsk</source>
        <translation>Irkutsk</translation>
    </message>
    <message>
        <source>Iran/Iraq</source>
        <translation>Iran/Irak</translation>
    </message>
    <message>
        <source>Lower China</source>
        <translation>Südchina</translation>
    </message>
    <message>
        <source>Midway</source>
        <translation>Midway</translation>
    </message>
</context>
<context>
    <name>vexor::TBattleCalculator</name>
    <message numerus="yes">
        <source>Attack odds: the computer player&apos;s estimate and the share of %n simulated attacks won</source>
        <translation>
            <numerusform>Angriffschancen: die Schätzung des Computerspielers und der gewonnene Anteil von %n simulierten Angriff</numerusform>
            <numerusform>Angriffschancen: die Schätzung des Computerspielers und der gewonnene Anteil von %n simulierten Angriffen</numerusform>
        </translation>
    </message>
    <message>
        <source>Odds on %1: %2, exactly %3</source>
        <comment>%1: a zone; %2: the estimated odds; %3: the attack&apos;s chance worked out exactly from the rules</comment>
        <translation>Chancen gegen %1: %2, genau %3</translation>
    </message>
    <message>
        <source>Odds on %1: %2, simulated %3</source>
        <comment>%1: a zone; %2: the estimated odds; %3: the share of simulated attacks won</comment>
        <translation>Chancen gegen %1: %2, simuliert %3</translation>
    </message>
    <message>
        <source>Odds on %1: %2</source>
        <comment>%1: a zone; %2: the estimated odds</comment>
        <translation>Chancen gegen %1: %2</translation>
    </message>
</context>
<context>
    <name>vexor::THelpViewer</name>
    <message>
        <source>Vexor Help</source>
        <translation>Vexor-Hilfe</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Map &amp;Legend</source>
        <translation>&amp;Legende der Karte</translation>
    </message>
</context>
<context>
    <name>vexor::TTouchScroller</name>
    <message>
        <source>Click and Drag Locator</source>
        <extracomment>the overview map: drag the frame to move the world map</extracomment>
        <translation>Klicken und Ziehen zum Verschieben</translation>
    </message>
</context>
<context>
    <name>vexor::TTurnNotifier</name>
    <message>
        <source>%1 is to move in game turn %2.</source>
        <comment>notification: %1 a nation&apos;s name, %2 the game turn&apos;s number</comment>
        <translation>Spielrunde %2: %1 ist am Zug.</translation>
    </message>
    <message>
        <source>Show the game</source>
        <comment>the notification&apos;s button</comment>
        <translation>Spiel zeigen</translation>
    </message>
    <message>
        <source>Your turn</source>
        <comment>the notification&apos;s title</comment>
        <translation>Sie sind am Zug</translation>
    </message>
</context>
<context>
    <name>vexor::TUnitListBox</name>
    <message>
        <source>%1: %2</source>
        <comment>a unit type&apos;s name and its count in a list</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a unit type&apos;s name before its count</comment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmAbout</name>
    <message>
        <source>About Vexor</source>
        <translation>Über Vexor</translation>
    </message>
    <message>
        <source>Vexor</source>
        <translation>Vexor</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Vexor is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
        <translation>Vexor ist freie Software: Sie dürfen es unter den Bedingungen der GNU General Public License, Version 3 oder jeder späteren Version, weitergeben und verändern. Es gibt keinerlei Garantie.</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmAgainstComputer</name>
    <message>
        <source>Play against the Computer</source>
        <translation>Gegen den Computer spielen</translation>
    </message>
    <message>
        <source>&amp;Your nation:</source>
        <translation>&amp;Ihre Nation:</translation>
    </message>
    <message>
        <source>The computer&apos;s &amp;level:</source>
        <translation>Stär&amp;ke des Computers:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Every other nation is played by the computer.</source>
        <translation>Alle anderen Nationen spielt der Computer.</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmBuild</name>
    <message>
        <source>Build Forces</source>
        <translation>Streitkräfte bauen</translation>
    </message>
    <message>
        <source>Unit Types</source>
        <translation>Einheitentypen</translation>
    </message>
    <message>
        <source>Quantity to Build</source>
        <translation>Anzahl zu bauen</translation>
    </message>
    <message>
        <source>Build into &amp;Active</source>
        <translation>In A&amp;ktive bauen</translation>
    </message>
    <message>
        <source>Build into &amp;Reserves</source>
        <translation>In &amp;Reserve bauen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Available Resources:</source>
        <translation>Verfügbare Ressourcen:</translation>
    </message>
    <message>
        <source>Available Factories:</source>
        <translation>Verfügbare Fabriken:</translation>
    </message>
    <message>
        <source>Attack Strength:</source>
        <translation>Angriffsstärke:</translation>
    </message>
    <message>
        <source>Defense Strength:</source>
        <translation>Verteidigungsstärke:</translation>
    </message>
    <message>
        <source>Movement Rate:</source>
        <translation>Bewegungsweite:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Kosten:</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln resources</source>
        <comment>a unit type and what one costs</comment>
        <translation>
            <numerusform>%1, %Ln Ressource</numerusform>
            <numerusform>%1, %Ln Ressourcen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln to build</source>
        <comment>a unit type and how many are ordered</comment>
        <translation>
            <numerusform>%1, %Ln zu bauen</numerusform>
            <numerusform>%1, %Ln zu bauen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vexor::TfrmComputer</name>
    <message>
        <source>The computer is thinking</source>
        <extracomment>the bar in the computer player&apos;s window while the Expert computer weighs its plans</extracomment>
        <translation>Der Computer denkt nach</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>United States is Acting...</source>
        <extracomment>shown until the computer player begins; then its sentence from ComputerPlayer replaces it</extracomment>
        <translation>Vereinigte Staaten sind am Zug...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Auto-Close</source>
        <translation>Automatisch schließen</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmDeployment</name>
    <message>
        <source>Troop Deployment</source>
        <translation>Truppenaufstellung</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Forces Movement Allowance:</source>
        <extracomment>how many zones the selected forces may still move</extracomment>
        <translation>Bewegungsspielraum der Streitkräfte:</translation>
    </message>
    <message>
        <source>Unbased Aircraft:</source>
        <extracomment>aircraft not on an airfield or a carrier, lost at the end of the turn</extracomment>
        <translation>Flugzeuge ohne Stützpunkt:</translation>
    </message>
    <message>
        <source>%1 (aircraft)</source>
        <comment>aircraft over a sea zone</comment>
        <translation>%1 (Flugzeuge)</translation>
    </message>
    <message>
        <source>%1 (aircraft and ships)</source>
        <comment>aircraft and ships in a sea zone</comment>
        <translation>%1 (Flugzeuge und Schiffe)</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmGrant</name>
    <message>
        <source>Grant Resources</source>
        <translation>Ressourcen gewähren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Grant Resources To:</source>
        <translation>Ressourcen geben an:</translation>
    </message>
    <message>
        <source>How Many:</source>
        <extracomment>the amount of resources to give</extracomment>
        <translation>Wie viele:</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmHandOver</name>
    <message>
        <source>Next Player</source>
        <translation>Nächster Spieler</translation>
    </message>
    <message>
        <source>%1 moves next. Please hand the game to its player.</source>
        <translation>%1 ist am Zug. Bitte übergeben Sie das Spiel an seinen Spieler.</translation>
    </message>
    <message>
        <source>Press any key or click to begin the turn.</source>
        <translation>Drücken Sie eine Taste oder klicken Sie, um den Zug zu beginnen.</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmHiScore</name>
    <message>
        <source>High Score Gallery</source>
        <translation>Galerie der Höchstwertungen</translation>
    </message>
    <message>
        <source>Vexor High Score Gallery</source>
        <translation>Vexor – Galerie der Höchstwertungen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Allied Top 10</source>
        <translation>Die 10 Besten der Alliierten</translation>
    </message>
    <message>
        <source>Axis Top 10</source>
        <translation>Die 10 Besten der Achse</translation>
    </message>
    <message>
        <source>National Bests</source>
        <extracomment>the best score ever of each nation</extracomment>
        <translation>Die Besten jeder Nation</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmLegend</name>
    <message>
        <source>A yellow frame marks the selected zone. A click on a neighbouring zone moves its active units there.</source>
        <translation>Ein gelber Rahmen kennzeichnet die gewählte Zone. Ein Klick auf eine Nachbarzone bewegt ihre aktiven Einheiten dorthin.</translation>
    </message>
    <message>
        <source>The lowest row of a zone, its counts on white, is the active stack of the nation to move: these units go with the next move.</source>
        <translation type="vanished">Die unterste Reihe einer Zone, ihre Anzahlen auf Weiß, ist der aktive Verband der Nation am Zug: Diese Einheiten ziehen mit der nächsten Bewegung.</translation>
    </message>
    <message>
        <source>The rows above it count every unit in the zone by side. All the Allies share one colour (blue), the Axis another (red); neutral units are grey.</source>
        <translation>Die Reihen darüber zählen alle Einheiten der Zone nach Seiten. Alle Alliierten teilen sich eine Farbe (Blau), die Achse eine andere (Rot); neutrale Einheiten sind grau.</translation>
    </message>
    <message>
        <source>M:1 gives the moves the active stack has left this turn.</source>
        <translation>M:1 nennt die Bewegungen, die dem aktiven Verband in diesem Zug bleiben.</translation>
    </message>
    <message>
        <source>R:12 counts the units in the zone&apos;s reserve: they stay behind when the active stack moves.</source>
        <translation>R:12 zählt die Einheiten in der Reserve der Zone: Sie bleiben zurück, wenn der aktive Verband zieht.</translation>
    </message>
    <message>
        <source>The number in a land zone&apos;s top right corner is its value, which its owner collects as resources every turn. The numbers under a factory, an AA gun or an airfield count them.</source>
        <translation>Die Zahl oben rechts in einer Landzone ist ihr Wert, den ihr Besitzer in jedem Zug als Ressourcen einnimmt. Die Zahlen unter einer Fabrik, einer Flak oder einem Flugplatz zählen diese.</translation>
    </message>
    <message>
        <source>A grey factory has built this turn; a coloured one can still build units here.</source>
        <translation>Eine graue Fabrik hat in diesem Zug schon gebaut; eine farbige kann hier noch Einheiten bauen.</translation>
    </message>
    <message>
        <source>Map Legend</source>
        <translation>Legende der Karte</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The yellow row at the bottom of a zone is the active stack of the nation to move: these units go with the next move.</source>
        <translation>Die gelbe Reihe unten in einer Zone ist der aktive Verband der Nation am Zug: Diese Einheiten ziehen mit der nächsten Bewegung.</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmMain</name>
    <message>
        <source>The game has no folder for its own files, because neither HOME nor XDG_DATA_HOME names one. No high scores and no autosave are kept.</source>
        <translation>Das Spiel hat keinen Ordner für seine eigenen Dateien, weil weder HOME noch XDG_DATA_HOME einen nennt. Es werden keine Bestenliste und keine automatische Sicherung geführt.</translation>
    </message>
    <message>
        <source>Vexor 3.0</source>
        <translation type="vanished">Vexor 3.0</translation>
    </message>
    <message>
        <source>Assign Acitve/Reserves</source>
        <extracomment>the key is misspelt and stays so: &quot;Assign Active/Reserves&quot;, which units of the zone are active</extracomment>
        <translation>Aktive/Reserve zuweisen</translation>
    </message>
    <message>
        <source>Swap Actives/Reserves</source>
        <extracomment>swaps the zone&apos;s active units and its reserves</extracomment>
        <translation>Aktive und Reserve tauschen</translation>
    </message>
    <message>
        <source>Activate All Units</source>
        <translation>Alle Einheiten aktivieren</translation>
    </message>
    <message>
        <source>Place All Units in Reserve</source>
        <translation>Alle Einheiten in die Reserve</translation>
    </message>
    <message>
        <source>Activate Land Units</source>
        <translation>Landeinheiten aktivieren</translation>
    </message>
    <message>
        <source>Place Land Units in Reserve</source>
        <translation>Landeinheiten in die Reserve</translation>
    </message>
    <message>
        <source>Activate Air Units</source>
        <translation>Lufteinheiten aktivieren</translation>
    </message>
    <message>
        <source>Place Air Units in Reserve</source>
        <translation>Lufteinheiten in die Reserve</translation>
    </message>
    <message>
        <source>Activate Sea Units</source>
        <translation>Seeeinheiten aktivieren</translation>
    </message>
    <message>
        <source>Place Sea Units in Reserve</source>
        <translation>Seeeinheiten in die Reserve</translation>
    </message>
    <message>
        <source>Air Strike</source>
        <translation>Luftangriff</translation>
    </message>
    <message>
        <source>Strategic Bombing</source>
        <translation>Strategischer Bombenangriff</translation>
    </message>
    <message>
        <source>Kamakazi</source>
        <extracomment>the key is misspelt and stays so: &quot;Kamikaze&quot;, the Japanese suicide air attack</extracomment>
        <translation>Kamikaze</translation>
    </message>
    <message>
        <source>Atomic Bomb</source>
        <translation>Atombombe</translation>
    </message>
    <message>
        <source>Build Units</source>
        <translation>Einheiten bauen</translation>
    </message>
    <message>
        <source>Build Factory</source>
        <translation>Fabrik bauen</translation>
    </message>
    <message>
        <source>Build AA Gun</source>
        <translation>Flak bauen</translation>
    </message>
    <message>
        <source>Build Air Field</source>
        <translation>Flugplatz bauen</translation>
    </message>
    <message>
        <source>Atmoic Research</source>
        <extracomment>the key is misspelt and stays so: &quot;Atomic Research&quot;</extracomment>
        <translation>Atomforschung</translation>
    </message>
    <message>
        <source>Grant Resources</source>
        <translation>Ressourcen gewähren</translation>
    </message>
    <message>
        <source>Unit List</source>
        <translation>Einheitenliste</translation>
    </message>
    <message>
        <source>Production This Turn</source>
        <extracomment>what the current nation produces in its turn (not the game turn)</extracomment>
        <translation>Produktion dieses Zuges</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Troop Deployment</source>
        <translation>Truppenaufstellung</translation>
    </message>
    <message>
        <source>System Functions</source>
        <translation>Systemfunktionen</translation>
    </message>
    <message>
        <source>End Turn</source>
        <extracomment>ends the current nation&apos;s turn; the game turn goes on with the next nation</extracomment>
        <translation>Zug beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Current Player</source>
        <extracomment>the nation whose turn it is</extracomment>
        <translation>Aktueller Spieler</translation>
    </message>
    <message>
        <source>Resources</source>
        <extracomment>the treasury gauge: the resources the current nation can spend</extracomment>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>Zone Owner</source>
        <extracomment>the flag of the nation that holds the zone under the mouse</extracomment>
        <translation>Besitzer der Zone</translation>
    </message>
    <message>
        <source>Current Zone</source>
        <extracomment>the zone under the mouse</extracomment>
        <translation>Aktuelle Zone</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <extracomment>the switch of the sound effects (not the music)</extracomment>
        <translation>Geräusche</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Place Units in Destination Zone into Reserve when Moving</source>
        <translation>Einheiten beim Bewegen in der Zielzone in die Reserve stellen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Resources</source>
        <comment>the treasury gauge&apos;s hint</comment>
        <translation>
            <numerusform>%Ln Ressource</numerusform>
            <numerusform>%Ln Ressourcen</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>Das Spiel speichern</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Ein gespeichertes Spiel öffnen</translation>
    </message>
    <message>
        <source>Leave the game</source>
        <translation>Das Spiel verlassen</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Vollbild ein oder aus</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Zoom the map in</source>
        <translation>Die Karte vergrößern</translation>
    </message>
    <message>
        <source>Zoom the map out</source>
        <translation>Die Karte verkleinern</translation>
    </message>
    <message>
        <source>The map at its full size</source>
        <translation>Die Karte in voller Größe</translation>
    </message>
    <message>
        <source>Nothing to undo: a battle, a draw of chance, the computer&apos;s moves and the start of a turn cannot be taken back</source>
        <translation>Nichts rückgängig zu machen: eine Schlacht, ein Zufallswurf, die Züge des Computers und der Beginn eines Zuges lassen sich nicht zurücknehmen</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmNetwork</name>
    <message>
        <source>Network Game Setup</source>
        <translation>Netzwerkspiel einrichten</translation>
    </message>
    <message>
        <source>What Nation(s) do you wish to control?</source>
        <translation>Welche Nation(en) wollen Sie führen?</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmNewGame</name>
    <message>
        <source>Hard computer</source>
        <translation type="vanished">Starker Computer</translation>
    </message>
    <message>
        <source>New Game Options</source>
        <translation>Optionen für ein neues Spiel</translation>
    </message>
    <message>
        <source>Vexor</source>
        <translation>Vexor</translation>
    </message>
    <message>
        <source>The Allies</source>
        <translation>Die Alliierten</translation>
    </message>
    <message>
        <source>The Axis</source>
        <translation>Die Achse</translation>
    </message>
    <message>
        <source>Randomness:</source>
        <extracomment>a slider for each alliance: how much chance colours its computer players&apos; judgement</extracomment>
        <translation>Zufall:</translation>
    </message>
    <message>
        <source>Production:</source>
        <extracomment>a slider for each alliance: the factor its zones&apos; production is multiplied by</extracomment>
        <translation>Produktion:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Free For &amp;All Mode</source>
        <translation>Modus &amp;Jeder gegen jeden</translation>
    </message>
    <message>
        <source>&amp;Load Setup File</source>
        <translation>Aufstellungsdatei &amp;laden</translation>
    </message>
    <message>
        <source>How strongly the computer plays %1</source>
        <translation>Wie stark der Computer %1 spielt</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmNewTurn</name>
    <message>
        <source>New Turn Events</source>
        <translation>Ereignisse der neuen Spielrunde</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmProduction</name>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Production This Turn:</source>
        <extracomment>the current nation&apos;s turn, not the game turn</extracomment>
        <translation>Produktion dieses Zuges:</translation>
    </message>
    <message>
        <source>Gross Production:</source>
        <translation>Bruttoproduktion:</translation>
    </message>
    <message>
        <source>Bombing Repair:</source>
        <extracomment>resources spent on repairing the damage of enemy bombing</extracomment>
        <translation>Bombenschäden:</translation>
    </message>
    <message>
        <source>Resources Blockaded:</source>
        <extracomment>resources lost to enemy submarines in the nation&apos;s port sea zones</extracomment>
        <translation>Blockiert:</translation>
    </message>
    <message>
        <source>Net Production:</source>
        <translation>Nettoproduktion:</translation>
    </message>
    <message>
        <source>Resources Granted:</source>
        <translation>Erhalten:</translation>
    </message>
    <message>
        <source>Left Over:</source>
        <extracomment>resources not spent in the last turn</extracomment>
        <translation>Übrig:</translation>
    </message>
    <message>
        <source>Total Resources:</source>
        <translation>Ressourcen gesamt:</translation>
    </message>
    <message>
        <source>Historical Net Production:</source>
        <extracomment>a chart of the net production of every past game turn</extracomment>
        <translation>Bisherige Nettoproduktion:</translation>
    </message>
    <message>
        <source>US Commitment:</source>
        <extracomment>the share of its industry the United States put into the war, in percent</extracomment>
        <translation>Kriegseinsatz USA:</translation>
    </message>
    <message>
        <source>Soviet Commitment:</source>
        <extracomment>the share of its industry the USSR puts into the war, in percent</extracomment>
        <translation>Kriegseinsatz UdSSR:</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>a percentage: %1 the number</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmReserves</name>
    <message>
        <source>Assign Active/Reserves</source>
        <translation>Aktive/Reserve zuweisen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Active Units:</source>
        <translation>Aktive Einheiten:</translation>
    </message>
    <message>
        <source>Reserves:</source>
        <translation>Reserve:</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmScores</name>
    <message>
        <source>Current Score</source>
        <translation>Aktuelle Wertung</translation>
    </message>
    <message>
        <source>Historical Scores</source>
        <translation>Wertungsverlauf</translation>
    </message>
    <message>
        <source>Nation Scores</source>
        <translation>Wertung der Nationen</translation>
    </message>
    <message>
        <source>Alliance Scores</source>
        <translation>Wertung der Bündnisse</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Axis Victory: %1%</source>
        <comment>%1: a percentage with one decimal</comment>
        <translation>Sieg der Achse: %1 %</translation>
    </message>
    <message>
        <source>Allies</source>
        <translation>Alliierte</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>the bar chart of this game turn&apos;s scores</comment>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Allied Victory: %1%</source>
        <comment>%1: a percentage with one decimal</comment>
        <translation>Sieg der Alliierten: %1 %</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmSettings</name>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sound and Music</source>
        <translation>Ton und Musik</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Toneffekte</translation>
    </message>
    <message>
        <source>Volume of the sound effects</source>
        <translation>Lautstärke der Toneffekte</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>Volume of the music</source>
        <translation>Lautstärke der Musik</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Units moved into a zone go into its &amp;reserve</source>
        <translation>Gezogene Einheiten kommen in die &amp;Reserve der Zielzone</translation>
    </message>
    <message>
        <source>Ask before &amp;ending a turn</source>
        <translation>Vor dem &amp;Beenden eines Zuges fragen</translation>
    </message>
    <message>
        <source>Ask before &amp;building a factory, an AA gun or an airfield</source>
        <translation>Vor dem Bau einer &amp;Fabrik, einer Flak oder eines Flugplatzes fragen</translation>
    </message>
    <message>
        <source>&amp;Hide the board between two people&apos;s turns</source>
        <translation>Das Spielbrett zwischen den Zügen zweier Spieler &amp;verbergen</translation>
    </message>
    <message>
        <source>&amp;Animation speed:</source>
        <translation>&amp;Animationstempo:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Die Sprache des Systems</translation>
    </message>
    <message>
        <source>The game speaks the language chosen here from its next start.</source>
        <translation>Das Spiel spricht die hier gewählte Sprache ab seinem nächsten Start.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>S&amp;prache:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Show AA fire, bombing and bombardment results in message bo&amp;xes</source>
        <translation>Ergebnisse von Flakfeuer, Bombardierung und Beschuss in Meldungsfenstern &amp;zeigen</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmShortcuts</name>
    <message>
        <source>Help on the window in front; on the map, its legend</source>
        <translation>Hilfe zum vorderen Fenster; auf der Karte ihre Legende</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move the map&apos;s cursor to the next zone that way</source>
        <translation>Den Cursor der Karte zur nächsten Zone in dieser Richtung bewegen</translation>
    </message>
    <message>
        <source>Enter or Space</source>
        <translation>Eingabe oder Leertaste</translation>
    </message>
    <message>
        <source>Click the zone under the map&apos;s cursor</source>
        <translation>Die Zone unter dem Cursor der Karte anklicken</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Was sie bewirkt</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmSplash</name>
    <message>
        <source>Vexor 3.0</source>
        <translation type="vanished">Vexor 3.0</translation>
    </message>
    <message>
        <source>Vexor</source>
        <translation>Vexor</translation>
    </message>
    <message>
        <source>Begin a &amp;New Game</source>
        <translation>Ein &amp;neues Spiel beginnen</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation>Gespeichertes Spiel ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Begin a Network Game</source>
        <translation>Ein Netzwerkspiel &amp;beginnen</translation>
    </message>
    <message>
        <source>&amp;Join a Network Game</source>
        <translation>An einem Netzwerkspiel &amp;teilnehmen</translation>
    </message>
    <message>
        <source>View &amp;Documentation</source>
        <translation>&amp;Dokumentation ansehen</translation>
    </message>
    <message>
        <source>Not &amp;This Time</source>
        <extracomment>leaves the game from its start-up window</extracomment>
        <translation>Diesmal ni&amp;cht</translation>
    </message>
    <message>
        <source>Vexor %1 Credits</source>
        <extracomment>the button that shows who made the game; %1 the version</extracomment>
        <translation>Vexor %1 – Mitwirkende</translation>
    </message>
    <message>
        <source>&amp;Continue Last Game</source>
        <translation>&amp;Letztes Spiel fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Play against the Computer</source>
        <translation>Gegen den Com&amp;puter spielen</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmSystem</name>
    <message>
        <source>System Functions</source>
        <translation>Systemfunktionen</translation>
    </message>
    <message>
        <source>&amp;Begin a New Game</source>
        <translation>Ein neues Spiel &amp;beginnen</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation>Gespeichertes Spiel ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save the Game</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Über &amp;Vexor</translation>
    </message>
    <message>
        <source>&amp;Hi Score Gallery</source>
        <translation>&amp;Galerie der Höchstwertungen</translation>
    </message>
    <message>
        <source>Return to the &amp;Game</source>
        <translation>&amp;Zurück zum Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit Vexor</source>
        <translation>Vexor b&amp;eenden</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Einstellu&amp;ngen</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmUnitList</name>
    <message>
        <source>Unit List</source>
        <translation>Einheitenliste</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmWaiting</name>
    <message>
        <source>Waiting For Germany</source>
        <extracomment>shown until the game is read; then &quot;Waiting for %1...&quot; (NetworkWaiting) replaces it</extracomment>
        <translation>Warten auf Deutschland</translation>
    </message>
    <message>
        <source>E&amp;xit the Network Game</source>
        <translation>Netzwerkspiel &amp;verlassen</translation>
    </message>
    <message>
        <source>The shared file changed just now.</source>
        <translation>Die gemeinsame Datei wurde eben geändert.</translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n second(s) ago.</source>
        <translation>
            <numerusform>Die gemeinsame Datei wurde vor %n Sekunde zuletzt geändert.</numerusform>
            <numerusform>Die gemeinsame Datei wurde vor %n Sekunden zuletzt geändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n minute(s) ago.</source>
        <translation>
            <numerusform>Die gemeinsame Datei wurde vor %n Minute zuletzt geändert.</numerusform>
            <numerusform>Die gemeinsame Datei wurde vor %n Minuten zuletzt geändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n hour(s) ago.</source>
        <translation>
            <numerusform>Die gemeinsame Datei wurde vor %n Stunde zuletzt geändert.</numerusform>
            <numerusform>Die gemeinsame Datei wurde vor %n Stunden zuletzt geändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n day(s) ago.</source>
        <translation>
            <numerusform>Die gemeinsame Datei wurde vor %n Tag zuletzt geändert.</numerusform>
            <numerusform>Die gemeinsame Datei wurde vor %n Tagen zuletzt geändert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vexor::TfrmZoom</name>
    <message>
        <source>Fact Box</source>
        <extracomment>the window with a few lines of history about a picture</extracomment>
        <translation>Infokasten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>MoveRefusals</name>
    <message>
        <source>Bombers cannot fly from %1 to %2: no route that way</source>
        <translation>Bomber können nicht von %1 nach %2 fliegen: kein Weg dorthin</translation>
    </message>
    <message>
        <source>Fighters cannot fly from %1 to %2: no route that way</source>
        <translation>Jäger können nicht von %1 nach %2 fliegen: kein Weg dorthin</translation>
    </message>
    <message>
        <source>Aircraft cannot fly from %1 to %2: no route that way</source>
        <translation>Flugzeuge können nicht von %1 nach %2 fliegen: kein Weg dorthin</translation>
    </message>
    <message>
        <source>Ships cannot sail from %1 to %2: no route that way</source>
        <translation>Schiffe können nicht von %1 nach %2 fahren: kein Weg dorthin</translation>
    </message>
    <message>
        <source>Troops cannot march from %1 to %2: no route that way</source>
        <translation>Truppen können nicht von %1 nach %2 marschieren: kein Weg dorthin</translation>
    </message>
    <message>
        <source>Units cannot move from %1 to %2: no route that way</source>
        <translation>Einheiten können nicht von %1 nach %2 ziehen: kein Weg dorthin</translation>
    </message>
    <message>
        <source>Ships cannot go ashore in %1</source>
        <translation>Schiffe können in %1 nicht an Land gehen</translation>
    </message>
    <message>
        <source>Troops cannot put to sea in %1: none of your transports there has room</source>
        <translation>Truppen können in %1 nicht in See stechen: keiner Ihrer Transporter dort hat Platz</translation>
    </message>
    <message>
        <source>The transports cannot leave %1: the troops aboard them in reserve would be left at sea</source>
        <translation>Die Transporter können %1 nicht verlassen: die Truppen in Reserve an Bord blieben auf See zurück</translation>
    </message>
    <message>
        <source>The troops do not fit aboard the transports sailing into %1</source>
        <translation>Die Truppen passen nicht an Bord der Transporter, die nach %1 fahren</translation>
    </message>
    <message>
        <source>%1 cannot hold that many units of one type</source>
        <translation>%1 kann nicht so viele Einheiten einer Art aufnehmen</translation>
    </message>
    <message>
        <source>The active units in %1 have no moves left this turn</source>
        <translation>Die aktiven Einheiten in %1 können sich in diesem Zug nicht mehr bewegen</translation>
    </message>
    <message>
        <source>No resources are left to pay for a move</source>
        <translation>Für eine Bewegung sind keine Ressourcen mehr übrig</translation>
    </message>
</context>
<context>
    <name>CombatResults</name>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Attack on %1: you lost %2, they lost %3</source>
        <translation>Angriff auf %1: Sie verloren %2, der Gegner verlor %3</translation>
    </message>
    <message>
        <source>Air strike on %1: you lost %2, they lost %3</source>
        <translation>Luftangriff auf %1: Sie verloren %2, der Gegner verlor %3</translation>
    </message>
    <message>
        <source>Bombardment of %1: they lost %2</source>
        <translation>Beschuss von %1: der Gegner verlor %2</translation>
    </message>
    <message>
        <source>AA fire over %1: you lost %2</source>
        <translation>Flakfeuer über %1: Sie verloren %2</translation>
    </message>
    <message>
        <source>Bombing of %1: %2</source>
        <translation>Bombardierung von %1: %2</translation>
    </message>
</context>
</TS>
