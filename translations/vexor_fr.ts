<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AntiAircraft</name>
    <message>
        <source>%1 Destroyed by AA Fire!</source>
        <comment>%1: the aircraft lost, e.g. &quot;2 fighters&quot;</comment>
        <translation>%1 abattus par la DCA&#xa0;!</translation>
    </message>
</context>
<context>
    <name>AtomicBomb</name>
    <message>
        <source>%1&apos;s Value is reduced by %2</source>
        <comment>message box after an atomic bomb: %1 the zone, %2 the loss of value</comment>
        <translation>La valeur de la zone %1 baisse de %2</translation>
    </message>
</context>
<context>
    <name>Bombardment</name>
    <message>
        <source>%1 eliminated by Shore Bombardment!</source>
        <comment>%1: the land units lost, e.g. &quot;2 infantry, 1 armor&quot;</comment>
        <translation>%1 éliminés par le bombardement côtier&#xa0;!</translation>
    </message>
</context>
<context>
    <name>BuildInstallation</name>
    <message numerus="yes">
        <source>Build a Factory for %n Resources</source>
        <comment>question; %n the price</comment>
        <translation>
            <numerusform>Construire une usine pour %n ressource</numerusform>
            <numerusform>Construire une usine pour %n ressources</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Build an AA-Gun for %n Resources</source>
        <comment>question; %n the price</comment>
        <translation>
            <numerusform>Construire une DCA pour %n ressource</numerusform>
            <numerusform>Construire une DCA pour %n ressources</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Build an Airfield for %n Resources</source>
        <comment>question; %n the price</comment>
        <translation>
            <numerusform>Construire un aérodrome pour %n ressource</numerusform>
            <numerusform>Construire un aérodrome pour %n ressources</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Turn %1, %2 %3</source>
        <comment>a game turn (all seven nations), not a nation&apos;s turn: %1 its number, %2 the season, %3 the year</comment>
        <translation>Tour de jeu %1, %2 %3</translation>
    </message>
</context>
<context>
    <name>ComputerLevels</name>
    <message>
        <source>Standard</source>
        <extracomment>how strongly a computer player plays</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>how strongly a computer player plays: the stronger level</extracomment>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>how strongly a computer player plays: the strongest level, which looks ahead over many possible futures</extracomment>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>ComputerLog</name>
    <message>
        <source>%1 forces attack %2!</source>
        <comment>forces</comment>
        <translation>Les forces %1 attaquent la zone %2&#xa0;!</translation>
    </message>
    <message>
        <source>%1 forces have conquered %2!</source>
        <comment>forces</comment>
        <translation>Les forces %1 ont conquis la zone %2&#xa0;!</translation>
    </message>
    <message>
        <source>%1 fleet engages enemy fleet near %2!</source>
        <comment>fleet</comment>
        <translation>La flotte %1 engage une flotte ennemie près de la zone %2&#xa0;!</translation>
    </message>
    <message>
        <source>%1 fleet engages enemy fleet!</source>
        <comment>fleet</comment>
        <translation>La flotte %1 engage une flotte ennemie&#xa0;!</translation>
    </message>
    <message>
        <source>%1 air units engage enemy fleet near %2!</source>
        <comment>air units</comment>
        <translation>Les avions %1 attaquent une flotte ennemie près de la zone %2&#xa0;!</translation>
    </message>
    <message>
        <source>%1 air units engage enemy fleet!</source>
        <comment>air units</comment>
        <translation>Les avions %1 attaquent une flotte ennemie&#xa0;!</translation>
    </message>
    <message>
        <source>%1 Bombers have bombed %2!</source>
        <comment>bombers</comment>
        <translation>Les bombardiers %1 ont bombardé la zone %2&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ComputerPlayer</name>
    <message>
        <source>%1 Computer Player is Acting ...</source>
        <comment>the computer player</comment>
        <translation>Le joueur ordinateur %1 joue…</translation>
    </message>
    <message>
        <source>%1 Computer Player has Completed its Turn</source>
        <comment>the computer player</comment>
        <translation>Le joueur ordinateur %1 a terminé son tour</translation>
    </message>
</context>
<context>
    <name>EventDetails</name>
    <message>
        <source>German artillery passes beneath the Arc de Triomphe, June 1940.</source>
        <translation>L&apos;artillerie allemande passe sous l&apos;Arc de Triomphe, juin 1940.</translation>
    </message>
    <message>
        <source>German troops entered Paris on June 14, 1940, after the French government had declared it an open city.</source>
        <translation>Les troupes allemandes entrèrent dans Paris le 14 juin 1940, après que le gouvernement français l&apos;eut déclarée ville ouverte.</translation>
    </message>
    <message>
        <source>For four years Parisians lived with curfews, rationing and the swastika flying over their public buildings.</source>
        <translation>Pendant quatre ans, les Parisiens vécurent avec le couvre-feu, le rationnement et le drapeau à croix gammée flottant sur leurs édifices publics.</translation>
    </message>
    <message>
        <source>Food and fuel grew scarce, and many Parisians came to depend on the black market.</source>
        <translation>La nourriture et le combustible se firent rares, et beaucoup de Parisiens durent recourir au marché noir.</translation>
    </message>
    <message>
        <source>In August 1944, as the Allied armies drew near, Hitler ordered that Paris be left to the enemy only as a field of ruins.</source>
        <translation>En août 1944, à l&apos;approche des armées alliées, Hitler ordonna de ne laisser Paris à l&apos;ennemi qu&apos;à l&apos;état de champ de ruines.</translation>
    </message>
    <message>
        <source>The German commander of the city, General Dietrich von Choltitz, did not carry out the order to burn it.</source>
        <translation>Le commandant allemand de la ville, le général Dietrich von Choltitz, n&apos;exécuta pas l&apos;ordre de l&apos;incendier.</translation>
    </message>
    <message>
        <source>He surrendered Paris intact to French and Allied forces on August 25, 1944.</source>
        <translation>Il rendit Paris intacte aux forces françaises et alliées le 25 août 1944.</translation>
    </message>
    <message>
        <source>Ammassallik, Greenland, served as a US air base during the War.</source>
        <translation>Ammassalik, au Groenland, servit de base aérienne américaine pendant la guerre.</translation>
    </message>
    <message>
        <source>After Germany occupied Denmark in April 1940, Greenland was cut off from its mother country.</source>
        <translation>Après l&apos;occupation du Danemark par l&apos;Allemagne en avril 1940, le Groenland fut coupé de sa métropole.</translation>
    </message>
    <message>
        <source>In April 1941 the Danish envoy in Washington signed an agreement that let the United States defend the island and build bases there.</source>
        <translation>En avril 1941, l&apos;envoyé danois à Washington signa un accord qui permettait aux États-Unis de défendre l&apos;île et d&apos;y construire des bases.</translation>
    </message>
    <message>
        <source>Britain and Canada had thought of occupying Greenland themselves, but the United States objected.</source>
        <translation>La Grande-Bretagne et le Canada avaient songé à occuper eux-mêmes le Groenland, mais les États-Unis s&apos;y opposèrent.</translation>
    </message>
    <message>
        <source>Some in London suspected that the Americans meant to keep a lasting hold on the island.</source>
        <translation>À Londres, certains soupçonnaient les Américains de vouloir garder durablement la main sur l&apos;île.</translation>
    </message>
    <message>
        <source>British troops come ashore at Reykjavik.</source>
        <translation>Des troupes britanniques débarquent à Reykjavik.</translation>
    </message>
    <message>
        <source>Iceland, a kingdom sharing its king with Denmark, had declared itself permanently neutral.</source>
        <translation>L&apos;Islande, royaume qui partageait son roi avec le Danemark, s&apos;était déclarée neutre à perpétuité.</translation>
    </message>
    <message>
        <source>When Germany occupied Denmark in April 1940, Britain feared that German U-boats and aircraft would use the island.</source>
        <translation>Quand l&apos;Allemagne occupa le Danemark en avril 1940, la Grande-Bretagne craignit que les U-Boote et les avions allemands n&apos;utilisent l&apos;île.</translation>
    </message>
    <message>
        <source>On May 10, 1940, British forces landed at Reykjavik without meeting resistance.</source>
        <translation>Le 10 mai 1940, des forces britanniques débarquèrent à Reykjavik sans rencontrer de résistance.</translation>
    </message>
    <message>
        <source>Iceland&apos;s government protested, but cooperated with the occupying troops, and in July 1941 American forces took over their task.</source>
        <translation>Le gouvernement islandais protesta, mais coopéra avec les troupes d&apos;occupation, et en juillet 1941 des forces américaines prirent le relais.</translation>
    </message>
    <message>
        <source>British soldiers in Iraq, circa 1939.</source>
        <translation>Soldats britanniques en Irak, vers 1939.</translation>
    </message>
    <message>
        <source>Iraq had been independent since 1932, but a treaty left Britain air bases and the right to move troops through the country.</source>
        <translation>L&apos;Irak était indépendant depuis 1932, mais un traité laissait à la Grande-Bretagne des bases aériennes et le droit de faire passer des troupes par le pays.</translation>
    </message>
    <message>
        <source>Resentment of British influence ran high among nationalist army officers, who looked to Germany for help.</source>
        <translation>Le ressentiment envers l&apos;influence britannique était fort parmi les officiers nationalistes de l&apos;armée, qui attendaient de l&apos;aide de l&apos;Allemagne.</translation>
    </message>
    <message>
        <source>In April 1941 Rashid Ali al-Gaylani seized power in Baghdad with their support.</source>
        <translation>En avril 1941, Rachid Ali al-Gillani s&apos;empara du pouvoir à Bagdad avec leur soutien.</translation>
    </message>
    <message>
        <source>In May 1941 Iraqi troops besieged the British air base at Habbaniya, and German aircraft flew in by way of Vichy-held Syria.</source>
        <translation>En mai 1941, les troupes irakiennes assiégèrent la base aérienne britannique de Habbaniya, et des avions allemands arrivèrent par la Syrie aux mains de Vichy.</translation>
    </message>
    <message>
        <source>British forces broke the siege and reached Baghdad at the end of May, and Rashid Ali fled the country.</source>
        <translation>Les forces britanniques brisèrent le siège et atteignirent Bagdad fin mai, et Rachid Ali s&apos;enfuit du pays.</translation>
    </message>
    <message>
        <source>Nationalist troops during the Spanish Civil War.</source>
        <translation>Troupes nationalistes pendant la guerre d&apos;Espagne.</translation>
    </message>
    <message>
        <source>General Francisco Franco won the Spanish Civil War in 1939 with German and Italian help.</source>
        <translation>Le général Francisco Franco gagna la guerre d&apos;Espagne en 1939 avec l&apos;aide de l&apos;Allemagne et de l&apos;Italie.</translation>
    </message>
    <message>
        <source>Three years of fighting had left Spain exhausted and short of food and fuel.</source>
        <translation>Trois années de combats avaient laissé l&apos;Espagne épuisée, à court de nourriture et de combustible.</translation>
    </message>
    <message>
        <source>In June 1940 Franco changed Spain&apos;s status from neutral to non-belligerent and occupied Tangier.</source>
        <translation>En juin 1940, Franco fit passer l&apos;Espagne de la neutralité à la non-belligérance et occupa Tanger.</translation>
    </message>
    <message>
        <source>He met Hitler at Hendaye in October 1940, but asked for French North Africa and large supplies as the price of entering the war.</source>
        <translation>Il rencontra Hitler à Hendaye en octobre 1940, mais réclama l&apos;Afrique du Nord française et d&apos;importantes livraisons comme prix de son entrée en guerre.</translation>
    </message>
    <message>
        <source>Hitler found the price too high, and Franco kept putting off a decision.</source>
        <translation>Hitler trouva le prix trop élevé, et Franco ne cessa de repousser sa décision.</translation>
    </message>
    <message>
        <source>Spain stayed out of the war, although it sent the volunteer Blue Division to fight against the USSR.</source>
        <translation>L&apos;Espagne resta hors de la guerre, bien qu&apos;elle envoyât la Division bleue de volontaires combattre l&apos;URSS.</translation>
    </message>
    <message>
        <source>Finnish troops plan an ambush during the Russo-Finnish war, December 1939.</source>
        <translation>Des soldats finlandais préparent une embuscade pendant la guerre russo-finlandaise, décembre 1939.</translation>
    </message>
    <message>
        <source>The Soviet Union attacked Finland on November 30, 1939, after Finland refused to give up territory near Leningrad.</source>
        <translation>L&apos;Union soviétique attaqua la Finlande le 30 novembre 1939, après que la Finlande eut refusé de céder des territoires près de Leningrad.</translation>
    </message>
    <message>
        <source>The Finns held out for more than three months against a far larger army.</source>
        <translation>Les Finlandais tinrent plus de trois mois face à une armée bien plus nombreuse.</translation>
    </message>
    <message>
        <source>The peace of March 1940 cost Finland about a tenth of its territory, Karelia among it.</source>
        <translation>La paix de mars 1940 coûta à la Finlande environ un dixième de son territoire, dont la Carélie.</translation>
    </message>
    <message>
        <source>Fearing a new Soviet attack, Finland let German troops pass through its territory from the autumn of 1940.</source>
        <translation>Craignant une nouvelle attaque soviétique, la Finlande laissa passer des troupes allemandes sur son territoire dès l&apos;automne 1940.</translation>
    </message>
    <message>
        <source>In June 1941 Finland joined the war against the USSR, which the Finns called the Continuation War.</source>
        <translation>En juin 1941, la Finlande entra dans la guerre contre l&apos;URSS, que les Finlandais appelèrent la guerre de Continuation.</translation>
    </message>
    <message>
        <source>The USS Bunker Hill was hit by two Kamikazes within 30 seconds.</source>
        <translation>L&apos;USS Bunker Hill fut touché par deux kamikazes en moins de 30 secondes.</translation>
    </message>
    <message>
        <source>The attack off Okinawa on May 11, 1945 left nearly 400 of her crew dead or missing.</source>
        <translation>L&apos;attaque au large d&apos;Okinawa, le 11 mai 1945, fit près de 400 morts et disparus dans son équipage.</translation>
    </message>
    <message>
        <source>By late 1944 Japan had lost most of its experienced pilots and many of its carriers.</source>
        <translation>À la fin de 1944, le Japon avait perdu la plupart de ses pilotes expérimentés et nombre de ses porte-avions.</translation>
    </message>
    <message>
        <source>Vice Admiral Takijiro Onishi then called for pilots to crash-dive their bomb-laden aircraft into American ships.</source>
        <translation>Le vice-amiral Takijiro Onishi demanda alors à des pilotes de précipiter leurs avions chargés de bombes sur les navires américains.</translation>
    </message>
    <message>
        <source>The first organised Kamikaze attacks struck the US fleet off the Philippines in October 1944.</source>
        <translation>Les premières attaques kamikazes organisées frappèrent la flotte américaine au large des Philippines en octobre 1944.</translation>
    </message>
    <message>
        <source>By the end of the war Kamikaze aircraft had sunk more than thirty Allied ships and damaged hundreds more.</source>
        <translation>À la fin de la guerre, les kamikazes avaient coulé plus de trente navires alliés et en avaient endommagé des centaines d&apos;autres.</translation>
    </message>
    <message>
        <source>Several thousand Japanese airmen died in these attacks.</source>
        <translation>Plusieurs milliers d&apos;aviateurs japonais périrent dans ces attaques.</translation>
    </message>
    <message>
        <source>German troops parade through Warsaw, Poland, September of 1939.</source>
        <translation>Les troupes allemandes défilent dans Varsovie, en Pologne, septembre 1939.</translation>
    </message>
    <message>
        <source>St. Paul&apos;s Cathedral stands out amidst flames and smoke of surrounding buildings.</source>
        <translation>La cathédrale Saint-Paul se dresse au milieu des flammes et de la fumée des bâtiments voisins.</translation>
    </message>
    <message>
        <source>From September 7, 1940, German bombers attacked London on 57 nights in a row.</source>
        <translation>À partir du 7 septembre 1940, les bombardiers allemands attaquèrent Londres 57 nuits d&apos;affilée.</translation>
    </message>
    <message>
        <source>The Blitz against London and other British cities lasted until May 1941 and killed more than 40,000 civilians.</source>
        <translation>Le Blitz contre Londres et d&apos;autres villes britanniques dura jusqu&apos;en mai 1941 et tua plus de 40 000 civils.</translation>
    </message>
    <message>
        <source>Firefighters and volunteers saved St. Paul&apos;s, which became a symbol of the city&apos;s endurance.</source>
        <translation>Pompiers et volontaires sauvèrent Saint-Paul, qui devint le symbole de l&apos;endurance de la ville.</translation>
    </message>
    <message>
        <source>German troops advance into southern Russia.</source>
        <translation>Les troupes allemandes avancent dans le sud de la Russie.</translation>
    </message>
    <message>
        <source>On August 23, 1939, Germany and the Soviet Union signed a pact of non-aggression and secretly divided Eastern Europe between them.</source>
        <translation>Le 23 août 1939, l&apos;Allemagne et l&apos;Union soviétique signèrent un pacte de non-agression et se partagèrent secrètement l&apos;Europe de l&apos;Est.</translation>
    </message>
    <message>
        <source>For almost two years the Soviet Union supplied Germany with grain and oil.</source>
        <translation>Pendant près de deux ans, l&apos;Union soviétique fournit à l&apos;Allemagne du blé et du pétrole.</translation>
    </message>
    <message>
        <source>On June 22, 1941, Germany and its allies invaded the Soviet Union on a front from the Baltic to the Black Sea.</source>
        <translation>Le 22 juin 1941, l&apos;Allemagne et ses alliés envahirent l&apos;Union soviétique sur un front allant de la Baltique à la mer Noire.</translation>
    </message>
    <message>
        <source>In the summer of 1942 the German armies drove deep into southern Russia, towards Stalingrad and the Caucasus.</source>
        <translation>À l&apos;été 1942, les armées allemandes s&apos;enfoncèrent loin dans le sud de la Russie, vers Stalingrad et le Caucase.</translation>
    </message>
    <message>
        <source>Obviously, this event has no historical counterpart.</source>
        <translation>Cet événement n&apos;a évidemment aucun équivalent historique.</translation>
    </message>
    <message>
        <source>Joseph Stalin ruled the Soviet Union as a dictator from the late 1920s until his death in 1953.</source>
        <translation>Joseph Staline gouverna l&apos;Union soviétique en dictateur de la fin des années 1920 jusqu&apos;à sa mort en 1953.</translation>
    </message>
    <message>
        <source>His purges of the 1930s sent millions to prison camps and removed most of the Red Army&apos;s senior officers.</source>
        <translation>Ses purges des années 1930 envoyèrent des millions de personnes dans les camps et éliminèrent la plupart des officiers supérieurs de l&apos;Armée rouge.</translation>
    </message>
    <message>
        <source>No opposition survived that could have challenged him during the war.</source>
        <translation>Il ne restait aucune opposition capable de le défier pendant la guerre.</translation>
    </message>
    <message>
        <source>An atomic test blast in the western United States.</source>
        <translation>Un essai atomique dans l&apos;ouest des États-Unis.</translation>
    </message>
    <message>
        <source>A German Messerschmitt Bf-110 twin-engine fighter.</source>
        <translation>Un chasseur bimoteur allemand Messerschmitt Bf 110.</translation>
    </message>
    <message>
        <source>Ju 87 Stuka dive bombers were the backbone of the German blitzkrieg against Poland, France, and the USSR.</source>
        <translation>Les bombardiers en piqué Ju 87 Stuka furent le fer de lance de la guerre éclair allemande contre la Pologne, la France et l&apos;URSS.</translation>
    </message>
    <message>
        <source>The Stuka was built by the Junkers aircraft company of Dessau.</source>
        <translation>Le Stuka était construit par l&apos;avionneur Junkers de Dessau.</translation>
    </message>
    <message>
        <source>After the Nazi government forced out its founder, Hugo Junkers, the company was run by the state-appointed manager Heinrich Koppenberg and grew into one of Germany&apos;s largest aircraft makers.</source>
        <translation>Après que le gouvernement nazi eut évincé son fondateur, Hugo Junkers, l&apos;entreprise fut dirigée par Heinrich Koppenberg, nommé par l&apos;État, et devint l&apos;un des plus grands constructeurs d&apos;avions d&apos;Allemagne.</translation>
    </message>
    <message>
        <source>The V2 was 46 feet long and 5 feet in diameter.</source>
        <translation>Le V2 mesurait 14 mètres de long et 1,5 mètre de diamètre.</translation>
    </message>
    <message>
        <source>It carried a warhead of about one ton and came down faster than sound, so that there was no warning and no defense.</source>
        <translation>Il emportait une charge d&apos;environ une tonne et retombait plus vite que le son, si bien qu&apos;il n&apos;y avait ni alerte ni défense.</translation>
    </message>
    <message>
        <source>More than 3,000 V2s were fired from September 1944, chiefly at London and Antwerp.</source>
        <translation>Plus de 3 000 V2 furent tirés à partir de septembre 1944, surtout sur Londres et Anvers.</translation>
    </message>
    <message>
        <source>German engineers had also drawn up plans for a two-stage rocket, the A9/A10, meant to reach America.</source>
        <translation>Les ingénieurs allemands avaient aussi conçu une fusée à deux étages, l&apos;A9/A10, destinée à atteindre l&apos;Amérique.</translation>
    </message>
    <message>
        <source>After the war Wernher von Braun and many of his team went to the United States, others to the Soviet Union.</source>
        <translation>Après la guerre, Wernher von Braun et une grande partie de son équipe partirent aux États-Unis, d&apos;autres en Union soviétique.</translation>
    </message>
    <message>
        <source>Their work led to the first intercontinental missiles and the rockets of the space age.</source>
        <translation>Leurs travaux menèrent aux premiers missiles intercontinentaux et aux fusées de l&apos;ère spatiale.</translation>
    </message>
    <message>
        <source>A German type XXI submarine U-2534.</source>
        <translation>Le sous-marin allemand de type XXI U-2534.</translation>
    </message>
    <message>
        <source>Germany began the war with fewer than 60 U-boats.</source>
        <translation>L&apos;Allemagne entra en guerre avec moins de 60 sous-marins.</translation>
    </message>
    <message>
        <source>It built well over a thousand more during the war, and most of them were lost.</source>
        <translation>Elle en construisit bien plus d&apos;un millier d&apos;autres pendant la guerre, et la plupart furent perdus.</translation>
    </message>
    <message>
        <source>The type XXI, designed to stay submerged for long periods, came too late to go to sea in numbers.</source>
        <translation>Le type XXI, conçu pour rester longtemps en plongée, arriva trop tard pour prendre la mer en nombre.</translation>
    </message>
    <message>
        <source>Yugoslav troops surrender to German forces.</source>
        <translation>Des troupes yougoslaves se rendent aux forces allemandes.</translation>
    </message>
    <message>
        <source>Under heavy German pressure, Yugoslavia joined the Axis on March 25, 1941.</source>
        <translation>Sous une forte pression allemande, la Yougoslavie rejoignit l&apos;Axe le 25 mars 1941.</translation>
    </message>
    <message>
        <source>Two days later officers in Belgrade overthrew the government of Prince Paul, and crowds cheered the break with the Axis.</source>
        <translation>Deux jours plus tard, des officiers renversèrent à Belgrade le gouvernement du prince Paul, et la foule acclama la rupture avec l&apos;Axe.</translation>
    </message>
    <message>
        <source>Hitler ordered the country crushed, and Axis forces invaded on April 6, 1941.</source>
        <translation>Hitler ordonna d&apos;écraser le pays, et les forces de l&apos;Axe l&apos;envahirent le 6 avril 1941.</translation>
    </message>
    <message>
        <source>The Yugoslav army surrendered on April 17, and the country was divided among the Axis powers.</source>
        <translation>L&apos;armée yougoslave capitula le 17 avril, et le pays fut partagé entre les puissances de l&apos;Axe.</translation>
    </message>
    <message>
        <source>Benito Mussolini addresses a crowd.</source>
        <translation>Benito Mussolini harangue la foule.</translation>
    </message>
    <message>
        <source>After the Allied landings in Sicily, the Fascist Grand Council turned against Mussolini, and on July 25, 1943 the King had him arrested.</source>
        <translation>Après les débarquements alliés en Sicile, le Grand Conseil fasciste se retourna contre Mussolini, et le 25 juillet 1943 le roi le fit arrêter.</translation>
    </message>
    <message>
        <source>In September 1943 German commandos freed him from a mountain hotel on the Gran Sasso.</source>
        <translation>En septembre 1943, des commandos allemands le libérèrent d&apos;un hôtel de montagne du Gran Sasso.</translation>
    </message>
    <message>
        <source>He then led a German-backed puppet state in northern Italy.</source>
        <translation>Il dirigea ensuite un État fantoche soutenu par l&apos;Allemagne dans le nord de l&apos;Italie.</translation>
    </message>
    <message>
        <source>In April 1945 Italian partisans captured him near Lake Como and shot him.</source>
        <translation>En avril 1945, des partisans italiens le capturèrent près du lac de Côme et le fusillèrent.</translation>
    </message>
    <message>
        <source>B-17 Flying Fortresses on a bombing mission over a German city.</source>
        <translation>Des forteresses volantes B-17 en mission de bombardement au-dessus d&apos;une ville allemande.</translation>
    </message>
    <message>
        <source>The B-17 was famous for bringing its crews home despite heavy battle damage.</source>
        <translation>Le B-17 était célèbre pour ramener ses équipages malgré de lourds dégâts au combat.</translation>
    </message>
    <message>
        <source>Boeing, Douglas and Lockheed-Vega built 12,731 of them.</source>
        <translation>Boeing, Douglas et Lockheed-Vega en construisirent 12 731.</translation>
    </message>
    <message>
        <source>Adolf Hitler at a party rally.</source>
        <translation>Adolf Hitler lors d&apos;un congrès du parti.</translation>
    </message>
    <message>
        <source>In the elections of July 1932 the Nazi party became the largest party in the German parliament.</source>
        <translation>Aux élections de juillet 1932, le parti nazi devint le premier parti du Parlement allemand.</translation>
    </message>
    <message>
        <source>On January 30, 1933, President Hindenburg appointed Hitler chancellor, and within months every other party was banned.</source>
        <translation>Le 30 janvier 1933, le président Hindenburg nomma Hitler chancelier, et en quelques mois tous les autres partis furent interdits.</translation>
    </message>
    <message>
        <source>When Hindenburg died in August 1934, Hitler took the powers of the president as well and became the sole ruler of Germany.</source>
        <translation>À la mort de Hindenburg en août 1934, Hitler prit aussi les pouvoirs du président et devint le seul maître de l&apos;Allemagne.</translation>
    </message>
    <message>
        <source>French resistance fighters gather after the liberation of France.</source>
        <translation>Des résistants français se rassemblent après la libération de la France.</translation>
    </message>
    <message>
        <source>The Maquis were bands of resistance fighters who hid in the forests and mountains of France.</source>
        <translation>Les maquis étaient des groupes de résistants cachés dans les forêts et les montagnes de France.</translation>
    </message>
    <message>
        <source>Many of them were young men avoiding forced labour in Germany.</source>
        <translation>Beaucoup étaient de jeunes hommes qui fuyaient le travail obligatoire en Allemagne.</translation>
    </message>
    <message>
        <source>Armed with weapons dropped by Allied aircraft, they sabotaged railways and attacked German troops.</source>
        <translation>Armés de parachutages alliés, ils sabotaient les voies ferrées et attaquaient les troupes allemandes.</translation>
    </message>
    <message>
        <source>In June 1944 their attacks delayed German reinforcements on their way to Normandy.</source>
        <translation>En juin 1944, leurs attaques retardèrent les renforts allemands en route vers la Normandie.</translation>
    </message>
    <message>
        <source>Vichy French troops march alongside their British captors in Syria, 1941.</source>
        <translation>Des troupes françaises de Vichy défilent aux côtés de leurs vainqueurs britanniques en Syrie, 1941.</translation>
    </message>
    <message>
        <source>Joseph Stalin with his foreign commissar, Vyacheslav Molotov.</source>
        <translation>Joseph Staline avec son commissaire aux Affaires étrangères, Viatcheslav Molotov.</translation>
    </message>
    <message>
        <source>It was Molotov who told the Soviet people of the German invasion by radio on June 22, 1941.</source>
        <translation>C&apos;est Molotov qui annonça au peuple soviétique l&apos;invasion allemande à la radio, le 22 juin 1941.</translation>
    </message>
    <message>
        <source>Stalin himself spoke to the nation on July 3, 1941, calling for a patriotic war in which nothing was to be left to the enemy.</source>
        <translation>Staline lui-même s&apos;adressa à la nation le 3 juillet 1941 et appela à une guerre patriotique où rien ne devait être laissé à l&apos;ennemi.</translation>
    </message>
    <message>
        <source>His broadcasts appealed to Russian patriotism and history rather than to communist doctrine.</source>
        <translation>Ses discours radiodiffusés en appelaient au patriotisme et à l&apos;histoire russes plutôt qu&apos;à la doctrine communiste.</translation>
    </message>
    <message>
        <source>Italian forces struggle against the severe winter of Russia.</source>
        <translation>Les forces italiennes luttent contre le rude hiver russe.</translation>
    </message>
    <message>
        <source>In the winter of 1942-43 temperatures on the Don and the Volga often fell below minus thirty degrees.</source>
        <translation>Pendant l&apos;hiver 1942-1943, les températures sur le Don et la Volga tombaient souvent sous moins trente degrés.</translation>
    </message>
    <message>
        <source>The Volga froze at Stalingrad, and Soviet trucks crossed the ice to supply the city&apos;s defenders.</source>
        <translation>La Volga gela à Stalingrad, et des camions soviétiques franchirent la glace pour ravitailler les défenseurs de la ville.</translation>
    </message>
    <message>
        <source>Sensitive German radio transmissions during the war were coded with the aid of the Enigma machine.</source>
        <translation>Pendant la guerre, les transmissions radio allemandes sensibles étaient chiffrées à l&apos;aide de la machine Enigma.</translation>
    </message>
    <message>
        <source>Its rotating wheels scrambled every letter anew, and the Germans believed its code could not be broken.</source>
        <translation>Ses rotors brouillaient chaque lettre de nouveau, et les Allemands croyaient son code inviolable.</translation>
    </message>
    <message>
        <source>Polish mathematicians first read Enigma messages in the 1930s and shared their work with Britain and France in 1939.</source>
        <translation>Des mathématiciens polonais lurent les premiers des messages Enigma dans les années 1930 et partagèrent leurs travaux avec la Grande-Bretagne et la France en 1939.</translation>
    </message>
    <message>
        <source>In May 1941 the Royal Navy captured the submarine U-110 together with its Enigma machine and code books.</source>
        <translation>En mai 1941, la Royal Navy captura le sous-marin U-110 avec sa machine Enigma et ses carnets de codes.</translation>
    </message>
    <message>
        <source>In June 1944 the US Navy captured U-505 off West Africa with her Enigma and codes on board.</source>
        <translation>En juin 1944, l&apos;US Navy captura l&apos;U-505 au large de l&apos;Afrique de l&apos;Ouest avec son Enigma et ses codes à bord.</translation>
    </message>
    <message>
        <source>In the Pacific, American codebreakers read Japanese naval signals, which led to the victory at Midway.</source>
        <translation>Dans le Pacifique, les cryptanalystes américains lisaient les signaux de la marine japonaise, ce qui mena à la victoire de Midway.</translation>
    </message>
</context>
<context>
    <name>EventTexts</name>
    <message>
        <source>The German occupation of France sends shock waves throughout the world.</source>
        <translation>L&apos;occupation de la France par l&apos;Allemagne provoque une onde de choc dans le monde entier.</translation>
    </message>
    <message>
        <source>German troops march through the streets of Paris, as citizens look on apprehensively.</source>
        <translation>Les troupes allemandes défilent dans les rues de Paris sous les regards inquiets des habitants.</translation>
    </message>
    <message>
        <source>Greenland becomes a protectorate of the United States.</source>
        <translation>Le Groenland devient un protectorat des États-Unis.</translation>
    </message>
    <message>
        <source>The government-in-exile of occupied Denmark is now based on the island.</source>
        <translation>Le gouvernement en exil du Danemark occupé siège désormais sur l&apos;île.</translation>
    </message>
    <message>
        <source>The US promises to keep Greenland out of German hands as long as Denmark is occupied.</source>
        <translation>Les États-Unis promettent de tenir le Groenland hors des mains allemandes tant que le Danemark sera occupé.</translation>
    </message>
    <message>
        <source>The United Kingdom assumes control of Iceland.</source>
        <translation>Le Royaume-Uni prend le contrôle de l&apos;Islande.</translation>
    </message>
    <message>
        <source>Because of the strategic location of the island-nation, Great Britain does not want Iceland to fall into the Axis&apos; hands.</source>
        <translation>En raison de la position stratégique de l&apos;île, la Grande-Bretagne ne veut pas que l&apos;Islande tombe aux mains de l&apos;Axe.</translation>
    </message>
    <message>
        <source>Iraq becomes an Axis minor ally after a successful pro-Axis coup there.</source>
        <translation>L&apos;Irak devient un allié mineur de l&apos;Axe après un coup d&apos;État pro-Axe réussi.</translation>
    </message>
    <message>
        <source>After the fall of France, Spain signs a pact with Italy, and becomes an Axis ally.</source>
        <translation>Après la chute de la France, l&apos;Espagne signe un pacte avec l&apos;Italie et devient une alliée de l&apos;Axe.</translation>
    </message>
    <message>
        <source>Finland proclaims an alliance with Germany.</source>
        <translation>La Finlande proclame son alliance avec l&apos;Allemagne.</translation>
    </message>
    <message>
        <source>Norway and Sweden adopt a policy of non-interference, and the whole Scandinavian peninsula comes under German control.</source>
        <translation>La Norvège et la Suède adoptent une politique de non-ingérence, et toute la péninsule scandinave passe sous contrôle allemand.</translation>
    </message>
    <message>
        <source>The Japanese begin a campaign of suicide air attacks known as Kamikaze.</source>
        <translation>Les Japonais lancent une campagne d&apos;attaques aériennes suicides, les kamikazes.</translation>
    </message>
    <message>
        <source>Japanese fighters that kamikaze are destroyed, but have double attack strength, and a greater chance of destroying enemy Battleships and Carriers.</source>
        <translation>Les chasseurs japonais qui attaquent en kamikaze sont détruits, mais ont une force d&apos;attaque doublée et plus de chances de détruire les cuirassés et porte-avions ennemis.</translation>
    </message>
    <message>
        <source>Tensions are high in Eastern Europe.</source>
        <translation>La tension est vive en Europe de l&apos;Est.</translation>
    </message>
    <message>
        <source>The German military machine, slowly re-built after Germany&apos;s defeat in World War I, and recently honed in the Spanish Civil War, is on the move.</source>
        <translation>La machine de guerre allemande, lentement reconstruite après la défaite de l&apos;Allemagne en 1918 et récemment aguerrie pendant la guerre d&apos;Espagne, se met en marche.</translation>
    </message>
    <message>
        <source>On the other side of the World, the Japanese have made their imperialistic designs known.</source>
        <translation>De l&apos;autre côté du monde, les Japonais ont fait connaître leurs visées impérialistes.</translation>
    </message>
    <message>
        <source>The stage is set for the greatest conflict known to man.</source>
        <translation>Le décor est planté pour le plus grand conflit de l&apos;histoire de l&apos;humanité.</translation>
    </message>
    <message>
        <source>British morale sinks to an all-time low after severe Axis bombing in London.</source>
        <translation>Le moral britannique tombe au plus bas après de violents bombardements de l&apos;Axe sur Londres.</translation>
    </message>
    <message>
        <source>As a result, the cost of all units is doubled this turn.</source>
        <translation>En conséquence, le coût de toutes les unités est doublé pendant ce tour de jeu.</translation>
    </message>
    <message>
        <source>After the Axis attack on the Soviet Union, Joseph Stalin proclaims the beginning of the &quot;Great Patriotic War&quot;.</source>
        <translation>Après l&apos;attaque de l&apos;Axe contre l&apos;Union soviétique, Joseph Staline proclame le début de la «&#xa0;Grande Guerre patriotique&#xa0;».</translation>
    </message>
    <message>
        <source>This causes a surge in worker productivity, resulting in a reduction in unit cost of 50% for this turn.</source>
        <translation>La productivité des ouvriers bondit, et le coût des unités baisse de 50 % pendant ce tour de jeu.</translation>
    </message>
    <message>
        <source>A democratic revolution sweeps through the Soviet Union.</source>
        <translation>Une révolution démocratique balaie l&apos;Union soviétique.</translation>
    </message>
    <message>
        <source>Joseph Stalin is assassinated during the coup.</source>
        <translation>Joseph Staline est assassiné pendant le coup d&apos;État.</translation>
    </message>
    <message>
        <source>As a result, skyrocketing inflation triples cost of units this turn.</source>
        <translation>En conséquence, une inflation galopante triple le coût des unités pendant ce tour de jeu.</translation>
    </message>
    <message>
        <source>Additionally, the USSR is no longer allowed to attack neutral countries.</source>
        <translation>De plus, l&apos;URSS n&apos;a plus le droit d&apos;attaquer les pays neutres.</translation>
    </message>
    <message>
        <source> has discovered the secret of atomic power.</source>
        <extracomment>piece of an older sentence (whole: NewTurnEvents, &quot;%1 has discovered the secret of atomic power.&quot;); keep its blanks</extracomment>
        <translation> a découvert le secret de l&apos;énergie atomique.</translation>
    </message>
    <message>
        <source>Atomic bombs may now be used in strategic bombing runs.</source>
        <translation>Les bombes atomiques peuvent désormais servir lors des bombardements stratégiques.</translation>
    </message>
    <message>
        <source>German aviation innovation leads to improvements in fighter performance.</source>
        <translation>Les innovations de l&apos;aviation allemande améliorent les performances des chasseurs.</translation>
    </message>
    <message>
        <source>German fighter attack and defense strength is increased by 10, and movement is increased by 1.</source>
        <translation>La force d&apos;attaque et de défense des chasseurs allemands augmente de 10, et leur déplacement de 1.</translation>
    </message>
    <message>
        <source>Advances in German aviation technology lead to improved bomber range.</source>
        <translation>Les progrès de l&apos;aéronautique allemande accroissent le rayon d&apos;action des bombardiers.</translation>
    </message>
    <message>
        <source>German bombers movement rate is increased by 1.</source>
        <translation>Le déplacement des bombardiers allemands augmente de 1.</translation>
    </message>
    <message>
        <source>The German rocket program results in the development of the V2 rocket.</source>
        <translation>Le programme de fusées allemand aboutit à la mise au point du V2.</translation>
    </message>
    <message>
        <source>England and France will receive 1-6 points of bombing damage each turn.</source>
        <translation>L&apos;Angleterre et la France subiront de 1 à 6 points de dégâts de bombardement à chaque tour de jeu.</translation>
    </message>
    <message>
        <source>Axis anti-convoy operations are stepped up.</source>
        <translation>L&apos;Axe intensifie ses opérations contre les convois.</translation>
    </message>
    <message>
        <source>Blockading effects are doubled this turn.</source>
        <translation>Les effets des blocus sont doublés pendant ce tour de jeu.</translation>
    </message>
    <message>
        <source>In response to severe political pressure, and after viewing the fall of France, the Balkan states surrender to Germany.</source>
        <translation>Sous une forte pression politique, et après avoir vu la chute de la France, les États balkaniques capitulent devant l&apos;Allemagne.</translation>
    </message>
    <message>
        <source>An internal coup in Yugoslavia leads to the installation of a Soviet puppet government.</source>
        <translation>Un coup d&apos;État en Yougoslavie installe un gouvernement fantoche soviétique.</translation>
    </message>
    <message>
        <source>The Balkans fall under the control of the USSR.</source>
        <translation>Les Balkans passent sous le contrôle de l&apos;URSS.</translation>
    </message>
    <message>
        <source>Benito Mussolini meets less Royalist opposition, and Italy gains a one time bonus of 25 resources.</source>
        <translation>Benito Mussolini rencontre moins d&apos;opposition royaliste, et l&apos;Italie reçoit une prime unique de 25 ressources.</translation>
    </message>
    <message>
        <source>Allied bombers concentrate more on Axis industries and do double damage this turn.</source>
        <translation>Les bombardiers alliés se concentrent davantage sur les industries de l&apos;Axe et infligent des dégâts doublés pendant ce tour de jeu.</translation>
    </message>
    <message>
        <source>Adolf Hitler imposes double shifts on all factory workers.</source>
        <translation>Adolf Hitler impose les doubles équipes à tous les ouvriers d&apos;usine.</translation>
    </message>
    <message>
        <source>Germany gains a 30 point resource bonus this turn.</source>
        <translation>L&apos;Allemagne reçoit une prime de 30 ressources pendant ce tour de jeu.</translation>
    </message>
    <message>
        <source>An economic boom sweeps through liberated France.</source>
        <translation>Un essor économique gagne la France libérée.</translation>
    </message>
    <message>
        <source>France receives a 30 point resource bonus.</source>
        <translation>La France reçoit une prime de 30 ressources.</translation>
    </message>
    <message>
        <source>Resistance fighters smuggle out French gold reserves.</source>
        <translation>Des résistants font sortir clandestinement les réserves d&apos;or françaises.</translation>
    </message>
    <message>
        <source>Production at French colonies is doubled this turn.</source>
        <translation>La production des colonies françaises est doublée pendant ce tour de jeu.</translation>
    </message>
    <message>
        <source>Joseph Stalin broadcasts the first of many patriotic messages.</source>
        <translation>Joseph Staline prononce à la radio le premier de nombreux messages patriotiques.</translation>
    </message>
    <message>
        <source>He calls for all citizens to defend &quot;holy Russia&quot; against aggression.</source>
        <translation>Il appelle tous les citoyens à défendre la «&#xa0;sainte Russie&#xa0;» contre l&apos;agresseur.</translation>
    </message>
    <message>
        <source>Public fervor is ignited, resulting in a bonus of 40 resources to the USSR this turn.</source>
        <translation>La ferveur populaire s&apos;enflamme&#xa0;: l&apos;URSS reçoit une prime de 40 ressources pendant ce tour de jeu.</translation>
    </message>
    <message>
        <source>Severe Russian winter imposes a 50% penalty on all attacks against zones originally owned by the USSR.</source>
        <translation>Le rude hiver russe impose une pénalité de 50 % à toutes les attaques contre les zones appartenant à l&apos;origine à l&apos;URSS.</translation>
    </message>
    <message>
        <source>The US has broken the the Japanese and German codes!</source>
        <translation>Les États-Unis ont percé les codes japonais et allemands&#xa0;!</translation>
    </message>
    <message>
        <source>Since they now know what to expect, they are able to out-maneuver their opponents.</source>
        <translation>Sachant désormais à quoi s&apos;attendre, ils peuvent déjouer les manœuvres de leurs adversaires.</translation>
    </message>
    <message>
        <source>The United States receives a +10 advantage in naval battles.</source>
        <translation>Les États-Unis reçoivent un avantage de +10 dans les batailles navales.</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Enter Team Name for Allies:</source>
        <comment>asks for the alliance&apos;s name</comment>
        <translation>Nom de l&apos;équipe des Alliés&#xa0;:</translation>
    </message>
    <message>
        <source>Enter Team Name for Axis:</source>
        <comment>asks for the alliance&apos;s name</comment>
        <translation>Nom de l&apos;équipe de l&apos;Axe&#xa0;:</translation>
    </message>
    <message>
        <source>Top 10 Alliance Score: %1</source>
        <comment>an alliance&apos;s new high score: %1 the score</comment>
        <translation>Parmi les 10 meilleurs scores d&apos;alliance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hi Score %1: %2</source>
        <comment>a nation&apos;s new best: %1 the nation, %2 the score</comment>
        <translation>Meilleur score – %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Enter Name of Player for %1</source>
        <comment>%1: the nation</comment>
        <translation>Nom du joueur – %1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>IowaFacts</name>
    <message>
        <source>The Iowa-class battleships were the last battleships built for the United States Navy.</source>
        <translation>Les cuirassés de la classe Iowa furent les derniers cuirassés construits pour l&apos;US Navy.</translation>
    </message>
    <message>
        <source>Four were completed: Iowa, New Jersey, Missouri and Wisconsin, all commissioned between 1943 and 1944.</source>
        <translation>Quatre furent achevés&#xa0;: Iowa, New Jersey, Missouri et Wisconsin, tous mis en service en 1943 et 1944.</translation>
    </message>
    <message>
        <source>Each ship was 887 feet long and displaced about 45,000 tons.</source>
        <translation>Chaque navire mesurait 270 mètres de long et déplaçait environ 45 000 tonnes.</translation>
    </message>
    <message>
        <source>Nine 16-inch guns in three turrets could strike targets more than 20 miles away.</source>
        <translation>Neuf canons de 406 mm en trois tourelles pouvaient frapper des cibles à plus de 32 kilomètres.</translation>
    </message>
    <message>
        <source>A top speed of about 33 knots let them keep pace with the fast carriers they escorted.</source>
        <translation>Une vitesse maximale d&apos;environ 33 nœuds leur permettait de suivre les porte-avions rapides qu&apos;ils escortaient.</translation>
    </message>
    <message>
        <source>On September 2, 1945, Japan signed its surrender on the deck of the USS Missouri in Tokyo Bay.</source>
        <translation>Le 2 septembre 1945, le Japon signa sa capitulation sur le pont de l&apos;USS Missouri, en baie de Tokyo.</translation>
    </message>
    <message>
        <source>The class was called back to service in Korea, Vietnam and the Gulf War of 1991.</source>
        <translation>La classe fut rappelée en service pour la Corée, le Viêt Nam et la guerre du Golfe de 1991.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Human</source>
        <extracomment>New Game Options: the nation is played by a person</extracomment>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>New Game Options: the nation is played by the computer</extracomment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>USSR</source>
        <translation>URSS</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>No Resources</source>
        <translation>Aucune ressource</translation>
    </message>
    <message>
        <source>Resources</source>
        <extracomment>the resources a nation spends; also the last word of a price (&quot;... for 20 Resources&quot;)</extracomment>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>the command that moves the units of the selected zone</extracomment>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Please select a Zone that contains Units that you own.</source>
        <translation>Veuillez choisir une zone qui contient des unités vous appartenant.</translation>
    </message>
    <message>
        <source>Infantry</source>
        <translation>Infanterie</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Blindés</translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation>Chasseur</translation>
    </message>
    <message>
        <source>Bomber</source>
        <translation>Bombardier</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Porte-avions</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Destroyer</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Sous-marin</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Cuirassé</translation>
    </message>
    <message>
        <source>End Your Turn Now?</source>
        <extracomment>the current nation&apos;s turn, not the game turn of all seven nations</extracomment>
        <translation>Finir votre tour maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Turn On</source>
        <extracomment>piece of a System Functions button, before &quot;So&amp;und&quot; or &quot;&amp;Music&quot;; the whole captions are in SystemFunctions</extracomment>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <extracomment>piece of a System Functions button, before &quot;So&amp;und&quot; or &quot;&amp;Music&quot;; the whole captions are in SystemFunctions</extracomment>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <extracomment>the sound effects (not the music); keep one &amp; for its key</extracomment>
        <translation>Br&amp;uitages</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>keep one &amp; for its key</extracomment>
        <translation>&amp;Musique</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter le jeu&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to save the game in progress?</source>
        <translation>Voulez-vous enregistrer la partie en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Waiting for </source>
        <extracomment>piece of an older sentence (whole: NetworkWaiting, &quot;Waiting for %1...&quot;); keep its blanks</extracomment>
        <translation>En attente&#xa0;: </translation>
    </message>
    <message>
        <source>Build a Factory</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build a Factory for %n Resources&quot;); keep its blanks</extracomment>
        <translation>Construire une usine</translation>
    </message>
    <message>
        <source>Build an AA-Gun</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build an AA-Gun for %n Resources&quot;); keep its blanks</extracomment>
        <translation>Construire une DCA</translation>
    </message>
    <message>
        <source>Build an Airfield</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build an Airfield for %n Resources&quot;); keep its blanks</extracomment>
        <translation>Construire un aérodrome</translation>
    </message>
    <message>
        <source>for</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build a Factory for %n Resources&quot;); keep its blanks</extracomment>
        <translation>pour</translation>
    </message>
    <message>
        <source>Production Point Damage!</source>
        <extracomment>piece of an older sentence (whole: StrategicBombing, &quot;%n Production Point Damage!&quot;); keep its blanks</extracomment>
        <translation>points de production détruits&#xa0;!</translation>
    </message>
    <message>
        <source>No Production Damage was dealt.</source>
        <translation>Aucun dégât de production n&apos;a été infligé.</translation>
    </message>
    <message>
        <source>Factory Destroyed!</source>
        <translation>Usine détruite&#xa0;!</translation>
    </message>
    <message>
        <source>AA Gun Destroyed!</source>
        <translation>DCA détruite&#xa0;!</translation>
    </message>
    <message>
        <source>Airfield Destroyed!</source>
        <translation>Aérodrome détruit&#xa0;!</translation>
    </message>
    <message>
        <source>Strategic Bombing Results</source>
        <translation>Résultats du bombardement stratégique</translation>
    </message>
    <message>
        <source>Destroyed by AA Fire!</source>
        <translation>Abattus par la DCA&#xa0;!</translation>
    </message>
    <message>
        <source>AA Fire</source>
        <extracomment>anti-aircraft fire</extracomment>
        <translation>Tir de DCA</translation>
    </message>
    <message>
        <source>Some Air Units are not on Airfields or Carriers and will be lost.  Continue anyway?</source>
        <translation>Certaines unités aériennes ne sont ni sur un aérodrome ni sur un porte-avions et seront perdues. Continuer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Ranking on Turn</source>
        <extracomment>piece of an older sentence (whole: Scores, &quot;Ranking on Turn %1&quot;); keep its blanks</extracomment>
        <translation>Classement au tour de jeu</translation>
    </message>
    <message>
        <source>Spring</source>
        <extracomment>the season</extracomment>
        <translation>printemps</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>été</translation>
    </message>
    <message>
        <source>Fall</source>
        <extracomment>the season (autumn)</extracomment>
        <translation>automne</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>hiver</translation>
    </message>
    <message>
        <source>Turn</source>
        <extracomment>a game turn of all seven nations; piece of an older sentence (whole: Calendar, &quot;Turn %1, %2 %3&quot;)</extracomment>
        <translation>Tour de jeu</translation>
    </message>
    <message>
        <source>Germany:  Do you want to impose a Vichy government in France?  Doing so will grant you half of any Resources produced at French zones, as long as you hold France, but will reduce the Axis&apos; final score should they win.</source>
        <translation>Allemagne&#xa0;: voulez-vous imposer un gouvernement de Vichy en France&#xa0;? Vous recevrez ainsi la moitié des ressources produites dans les zones françaises tant que vous tiendrez la France, mais le score final de l&apos;Axe sera réduit s&apos;il l&apos;emporte.</translation>
    </message>
    <message>
        <source>Shore Bombardment had no effect!</source>
        <translation>Le bombardement côtier est resté sans effet&#xa0;!</translation>
    </message>
    <message>
        <source>eliminated by Shore Bombardment!</source>
        <translation>éliminés par le bombardement côtier&#xa0;!</translation>
    </message>
    <message>
        <source> Computer Player is Acting ...</source>
        <extracomment>piece of an older sentence (whole: ComputerPlayer); keep its blanks</extracomment>
        <translation>&#xa0;: le joueur ordinateur joue…</translation>
    </message>
    <message>
        <source> forces attack </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 forces attack %2!&quot;); keep its blanks</extracomment>
        <translation>&#xa0;: les forces attaquent </translation>
    </message>
    <message>
        <source>US</source>
        <extracomment>a nation&apos;s adjective before a noun (&quot;US forces&quot;); the forms for each noun are in Nations</extracomment>
        <translation>Américain</translation>
    </message>
    <message>
        <source>British</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Britannique</translation>
    </message>
    <message>
        <source>French</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Français</translation>
    </message>
    <message>
        <source>Soviet</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Soviétique</translation>
    </message>
    <message>
        <source>German</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Japanese</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Italian</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Italien</translation>
    </message>
    <message>
        <source> forces have conquered </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 forces have conquered %2!&quot;); keep its blanks</extracomment>
        <translation>&#xa0;: les forces ont conquis </translation>
    </message>
    <message>
        <source> Computer Player has Completed its Turn</source>
        <extracomment>piece of an older sentence (whole: ComputerPlayer); keep its blanks</extracomment>
        <translation>&#xa0;: le joueur ordinateur a terminé son tour</translation>
    </message>
    <message>
        <source> fleet engages enemy fleet near </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 fleet engages enemy fleet near %2!&quot;); keep its blanks</extracomment>
        <translation>&#xa0;: la flotte engage une flotte ennemie près de </translation>
    </message>
    <message>
        <source> Bombers have bombed </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 Bombers have bombed %2!&quot;); keep its blanks</extracomment>
        <translation>&#xa0;: les bombardiers ont bombardé </translation>
    </message>
    <message>
        <source>&apos;s Value is reduced by </source>
        <extracomment>piece of an older sentence (whole: AtomicBomb, &quot;%1&apos;s Value is reduced by %2&quot;); keep its blanks</extracomment>
        <translation>&#xa0;: la valeur baisse de </translation>
    </message>
    <message>
        <source>Do you want to continue playing this game even though a victor has been declared?</source>
        <translation>Voulez-vous continuer cette partie bien qu&apos;un vainqueur ait été proclamé&#xa0;?</translation>
    </message>
    <message>
        <source>The Allies have</source>
        <extracomment>piece of an older sentence (whole: Victory); keep its blanks</extracomment>
        <translation>Les Alliés ont</translation>
    </message>
    <message>
        <source>Axis has</source>
        <extracomment>piece of an older sentence (whole: Victory); keep its blanks</extracomment>
        <translation>L&apos;Axe a</translation>
    </message>
    <message>
        <source> met their Victory Conditions!</source>
        <extracomment>piece of an older sentence (whole: Victory); keep its blanks</extracomment>
        <translation> rempli les conditions de victoire&#xa0;!</translation>
    </message>
    <message>
        <source>Victory!</source>
        <translation>Victoire&#xa0;!</translation>
    </message>
    <message>
        <source> air units engage enemy fleet near </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 air units engage enemy fleet near %2!&quot;); keep its blanks</extracomment>
        <translation>&#xa0;: les avions attaquent une flotte ennemie près de </translation>
    </message>
    <message>
        <source>Top 10 Alliance Score</source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Top 10 Alliance Score: %1&quot;); keep its blanks</extracomment>
        <translation>Les 10 meilleurs scores d&apos;alliance</translation>
    </message>
    <message>
        <source>Enter Team Name for </source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Enter Team Name for Allies:&quot;); keep its blanks</extracomment>
        <translation>Nom de l&apos;équipe – </translation>
    </message>
    <message>
        <source>Hi Score </source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Hi Score %1: %2&quot;); keep its blanks</extracomment>
        <translation>Meilleur score – </translation>
    </message>
    <message>
        <source>Enter Name of Player for </source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Enter Name of Player for %1&quot;); keep its blanks</extracomment>
        <translation>Nom du joueur – </translation>
    </message>
    <message>
        <source>Do you want to enter Free For All mode?</source>
        <extracomment>asked after a victory; in Free For All mode every nation fights for itself</extracomment>
        <translation>Voulez-vous passer en mode Chacun pour soi&#xa0;?</translation>
    </message>
    <message>
        <source>Please make at least one Player Human.</source>
        <translation>Veuillez confier au moins une nation à un joueur humain.</translation>
    </message>
    <message>
        <source>You are only allowed to leave the network game while another player is taking their turn.</source>
        <translation>Vous ne pouvez quitter la partie en réseau que pendant le tour d&apos;un autre joueur.</translation>
    </message>
    <message>
        <source>You must select at least one Nation.</source>
        <translation>Vous devez choisir au moins une nation.</translation>
    </message>
    <message>
        <source>You cannot select all Nations in a network game.</source>
        <translation>Vous ne pouvez pas choisir toutes les nations dans une partie en réseau.</translation>
    </message>
    <message>
        <source>Your Nation does not support attacks on neutral powers.</source>
        <translation>Votre nation n&apos;autorise pas les attaques contre les puissances neutres.</translation>
    </message>
    <message>
        <source>Could not locate setup file.</source>
        <translation>Le fichier de mise en place est introuvable.</translation>
    </message>
    <message>
        <source>The war ends here: a saved game holds no game turn after this one.</source>
        <translation>La guerre s&apos;arrête ici&#xa0;: une partie enregistrée ne peut contenir aucun tour de jeu après celui-ci.</translation>
    </message>
</context>
<context>
    <name>Nations</name>
    <message>
        <source>US</source>
        <comment>the computer player</comment>
        <translation>américain</translation>
    </message>
    <message>
        <source>British</source>
        <comment>the computer player</comment>
        <translation>britannique</translation>
    </message>
    <message>
        <source>French</source>
        <comment>the computer player</comment>
        <translation>français</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>the computer player</comment>
        <translation>soviétique</translation>
    </message>
    <message>
        <source>German</source>
        <comment>the computer player</comment>
        <translation>allemand</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>the computer player</comment>
        <translation>japonais</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>the computer player</comment>
        <translation>italien</translation>
    </message>
    <message>
        <source>US</source>
        <comment>forces</comment>
        <translation>américaines</translation>
    </message>
    <message>
        <source>British</source>
        <comment>forces</comment>
        <translation>britanniques</translation>
    </message>
    <message>
        <source>French</source>
        <comment>forces</comment>
        <translation>françaises</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>forces</comment>
        <translation>soviétiques</translation>
    </message>
    <message>
        <source>German</source>
        <comment>forces</comment>
        <translation>allemandes</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>forces</comment>
        <translation>japonaises</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>forces</comment>
        <translation>italiennes</translation>
    </message>
    <message>
        <source>US</source>
        <comment>fleet</comment>
        <translation>américaine</translation>
    </message>
    <message>
        <source>British</source>
        <comment>fleet</comment>
        <translation>britannique</translation>
    </message>
    <message>
        <source>French</source>
        <comment>fleet</comment>
        <translation>française</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>fleet</comment>
        <translation>soviétique</translation>
    </message>
    <message>
        <source>German</source>
        <comment>fleet</comment>
        <translation>allemande</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>fleet</comment>
        <translation>japonaise</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>fleet</comment>
        <translation>italienne</translation>
    </message>
    <message>
        <source>US</source>
        <comment>bombers</comment>
        <translation>américains</translation>
    </message>
    <message>
        <source>British</source>
        <comment>bombers</comment>
        <translation>britanniques</translation>
    </message>
    <message>
        <source>French</source>
        <comment>bombers</comment>
        <translation>français</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>bombers</comment>
        <translation>soviétiques</translation>
    </message>
    <message>
        <source>German</source>
        <comment>bombers</comment>
        <translation>allemands</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>bombers</comment>
        <translation>japonais</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>bombers</comment>
        <translation>italiens</translation>
    </message>
    <message>
        <source>US</source>
        <comment>air units</comment>
        <translation>américains</translation>
    </message>
    <message>
        <source>British</source>
        <comment>air units</comment>
        <translation>britanniques</translation>
    </message>
    <message>
        <source>French</source>
        <comment>air units</comment>
        <translation>français</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>air units</comment>
        <translation>soviétiques</translation>
    </message>
    <message>
        <source>German</source>
        <comment>air units</comment>
        <translation>allemands</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>air units</comment>
        <translation>japonais</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>air units</comment>
        <translation>italiens</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Select Network Save File</source>
        <translation>Choisir le fichier de la partie en réseau</translation>
    </message>
    <message>
        <source>Vexor (*.VXG)</source>
        <comment>file dialog filter: keep the pattern in brackets</comment>
        <translation>Parties Vexor (*.VXG)</translation>
    </message>
    <message>
        <source>The game in %1 is still being set up. Waiting for it...</source>
        <comment>%1: the shared file&apos;s name</comment>
        <translation>La partie de %1 est encore en cours de mise en place. Attente…</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Join a Network Game</source>
        <translation>Rejoindre une partie en réseau</translation>
    </message>
</context>
<context>
    <name>NetworkWaiting</name>
    <message>
        <source>Waiting for %1...</source>
        <comment>%1: the nation to move</comment>
        <translation>En attente&#xa0;: %1…</translation>
    </message>
</context>
<context>
    <name>NewTurnEvents</name>
    <message>
        <source>%1 has discovered the secret of atomic power.</source>
        <comment>%1: the nation</comment>
        <translation>%1&#xa0;: le secret de l&apos;énergie atomique est découvert.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>Ranking on Turn %1</source>
        <comment>the scores&apos; heading: %1 the number of the game turn</comment>
        <translation>Classement au tour de jeu %1</translation>
    </message>
</context>
<context>
    <name>StrategicBombing</name>
    <message numerus="yes">
        <source>%n Production Point Damage!</source>
        <comment>bombing result: %n production points destroyed</comment>
        <translation>
            <numerusform>%n point de production détruit&#xa0;!</numerusform>
            <numerusform>%n points de production détruits&#xa0;!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemFunctions</name>
    <message>
        <source>Turn On So&amp;und</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation>Activer les br&amp;uitages</translation>
    </message>
    <message>
        <source>Turn Off So&amp;und</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation>Désactiver les br&amp;uitages</translation>
    </message>
    <message>
        <source>Turn On &amp;Music</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation>Activer la &amp;musique</translation>
    </message>
    <message>
        <source>Turn Off &amp;Music</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation>Désactiver la &amp;musique</translation>
    </message>
</context>
<context>
    <name>TMapBoardAccessible</name>
    <message>
        <source>Held by %1.</source>
        <comment>a land zone&apos;s owner</comment>
        <translation>Tenu par %1.</translation>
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
        <translation>Aucune unité.</translation>
    </message>
    <message>
        <source>Units: %1.</source>
        <comment>the units in a zone, by nation</comment>
        <translation>Unités : %1.</translation>
    </message>
</context>
<context>
    <name>TProfile</name>
    <message>
        <source>The profile %1 cannot be read; the default preferences apply.</source>
        <translation>Le profil %1 est illisible&#xa0;; les préférences par défaut s&apos;appliquent.</translation>
    </message>
</context>
<context>
    <name>TQtView</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>%1: %2 in %3</source>
        <comment>unit type, count, zone</comment>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Open a Saved Game</source>
        <translation>Ouvrir une partie enregistrée</translation>
    </message>
</context>
<context>
    <name>UnitNotes</name>
    <message>
        <source>The Attack/Defense strength of Land Units is halved when they strike Air Units.</source>
        <translation>La force d&apos;attaque et de défense des unités terrestres est réduite de moitié quand elles frappent des unités aériennes.</translation>
    </message>
    <message>
        <source>Two Infantry Units or one Armor Unit can be loaded onto a single Transport.</source>
        <translation>Un transport peut embarquer deux unités d&apos;infanterie ou une unité de blindés.</translation>
    </message>
    <message>
        <source>When engaged in battle, Land Units will always attack enemy Land Units before attacking Air Units.</source>
        <translation>Au combat, les unités terrestres attaquent toujours les unités terrestres ennemies avant les unités aériennes.</translation>
    </message>
    <message>
        <source>Fighters can attack Land, Air or Sea Units.</source>
        <translation>Les chasseurs peuvent attaquer les unités terrestres, aériennes ou navales.</translation>
    </message>
    <message>
        <source>They may fly over enemy-occupied Zones without attacking.</source>
        <translation>Ils peuvent survoler des zones occupées par l&apos;ennemi sans attaquer.</translation>
    </message>
    <message>
        <source>You can instruct Air Units to attack when over an enemy-occupied Zone by chosing the &quot;Air Strike&quot; command button.</source>
        <translation>Pour que des unités aériennes attaquent au-dessus d&apos;une zone occupée par l&apos;ennemi, choisissez le bouton de commande «&#xa0;Frappe aérienne&#xa0;».</translation>
    </message>
    <message>
        <source>Fighters must end their turn based at an Airfield ( owned by you or an ally ) or Carrier ( owned only by you ) or they will be lost.</source>
        <translation>Les chasseurs doivent finir leur tour sur un aérodrome (le vôtre ou celui d&apos;un allié) ou sur un porte-avions (le vôtre seulement), sinon ils sont perdus.</translation>
    </message>
    <message>
        <source>Four Fighters may land on a single Carrier.</source>
        <translation>Quatre chasseurs peuvent apponter sur un même porte-avions.</translation>
    </message>
    <message>
        <source>Bombers can attack Land, Air or Sea Units.</source>
        <translation>Les bombardiers peuvent attaquer les unités terrestres, aériennes ou navales.</translation>
    </message>
    <message>
        <source>When flying over enemy-occupied Zones, Bombers can conduct Strategic Bombing runs, that can damage enemy production.</source>
        <translation>Au-dessus des zones occupées par l&apos;ennemi, les bombardiers peuvent mener des bombardements stratégiques qui endommagent la production ennemie.</translation>
    </message>
    <message>
        <source>Bombers must end their turn based at an Airfield ( owned by you or an ally ) or they will be lost.</source>
        <translation>Les bombardiers doivent finir leur tour sur un aérodrome (le vôtre ou celui d&apos;un allié), sinon ils sont perdus.</translation>
    </message>
    <message>
        <source>A single Transport can carry two Infantry Units or one Armor Unit.</source>
        <translation>Un seul transport peut embarquer deux unités d&apos;infanterie ou une unité de blindés.</translation>
    </message>
    <message>
        <source>If a Transport is destroyed in battle, and Units aboard the ship are lost.</source>
        <translation>Si un transport est détruit au combat, les unités à son bord sont perdues.</translation>
    </message>
    <message>
        <source>Carriers serve as mobile naval air fields.</source>
        <translation>Les porte-avions servent d&apos;aérodromes navals mobiles.</translation>
    </message>
    <message>
        <source>Up to four Fighters may use a single Carrier as an air base.</source>
        <translation>Jusqu&apos;à quatre chasseurs peuvent utiliser un même porte-avions comme base aérienne.</translation>
    </message>
    <message>
        <source>Destroyers are swift, small warships.</source>
        <translation>Les destroyers sont de petits navires de guerre rapides.</translation>
    </message>
    <message>
        <source>They are used as escort vessels and scouts.</source>
        <translation>Ils servent de navires d&apos;escorte et d&apos;éclaireurs.</translation>
    </message>
    <message>
        <source>Destroyers can move three Zones per turn, while all other Naval Units may move only two.</source>
        <translation>Les destroyers peuvent se déplacer de trois zones par tour, toutes les autres unités navales de deux seulement.</translation>
    </message>
    <message>
        <source>Any units that attacks a Submarine, unless it is another Submarine, receives a 50% penalty to their attack strength.</source>
        <translation>Toute unité qui attaque un sous-marin, à moins d&apos;être elle-même un sous-marin, subit une pénalité de 50 % sur sa force d&apos;attaque.</translation>
    </message>
    <message>
        <source>When you attack with Submarines, any enemy vessel destroyed by a Submarine hit are not allowed a counter-attack.</source>
        <translation>Quand vous attaquez avec des sous-marins, les navires ennemis détruits par un coup au but d&apos;un sous-marin ne peuvent pas riposter.</translation>
    </message>
    <message>
        <source>Submarines will blockade resources when left in an enemy&apos;s port sea zone.</source>
        <translation>Les sous-marins imposent un blocus aux ressources quand ils restent dans la zone maritime portuaire d&apos;un ennemi.</translation>
    </message>
    <message>
        <source>Battleships provide the offensive punch for a fleet.</source>
        <translation>Les cuirassés donnent à une flotte sa puissance de frappe.</translation>
    </message>
    <message>
        <source>Fleets that contain Battleships can eliminate adjacent enemy ground units by conducting shore bombardment once per turn.</source>
        <translation>Les flottes qui comptent des cuirassés peuvent éliminer les unités terrestres ennemies adjacentes par un bombardement côtier, une fois par tour.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message numerus="yes">
        <source>%n Infantry</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n infanterie</numerusform>
            <numerusform>%n infanterie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Armor</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n blindé</numerusform>
            <numerusform>%n blindés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Fighter</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n chasseur</numerusform>
            <numerusform>%n chasseurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Bomber</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n bombardier</numerusform>
            <numerusform>%n bombardiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Transport</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n transport</numerusform>
            <numerusform>%n transports</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Carrier</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n porte-avions</numerusform>
            <numerusform>%n porte-avions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Destroyer</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n destroyer</numerusform>
            <numerusform>%n destroyers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Submarine</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n sous-marin</numerusform>
            <numerusform>%n sous-marins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Battleship</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n cuirassé</numerusform>
            <numerusform>%n cuirassés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Victory</name>
    <message>
        <source>The Allies have met their Victory Conditions!</source>
        <comment>the game&apos;s end</comment>
        <translation>Les Alliés ont rempli leurs conditions de victoire&#xa0;!</translation>
    </message>
    <message>
        <source>Axis has met their Victory Conditions!</source>
        <comment>the game&apos;s end</comment>
        <translation>L&apos;Axe a rempli ses conditions de victoire&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Open Sea</source>
        <extracomment>a sea zone with no land zone near it</extracomment>
        <translation>Haute mer</translation>
    </message>
    <message>
        <source>Sea off %1</source>
        <extracomment>a sea zone: %1 the land zone beside it</extracomment>
        <translation>Mer (%1)</translation>
    </message>
    <message>
        <source>Sea off %1 and %2</source>
        <extracomment>a sea zone: %1 and %2 the land zones beside it</extracomment>
        <translation>Mer (%1 et %2)</translation>
    </message>
    <message>
        <source>Sea east of %1</source>
        <extracomment>a sea zone beside land: it lies east of %1, a land zone</extracomment>
        <translation>Mer à l&apos;est (%1)</translation>
    </message>
    <message>
        <source>Sea southeast of %1</source>
        <extracomment>a sea zone beside land: it lies southeast of %1, a land zone</extracomment>
        <translation>Mer au sud-est (%1)</translation>
    </message>
    <message>
        <source>Sea south of %1</source>
        <extracomment>a sea zone beside land: it lies south of %1, a land zone</extracomment>
        <translation>Mer au sud (%1)</translation>
    </message>
    <message>
        <source>Sea southwest of %1</source>
        <extracomment>a sea zone beside land: it lies southwest of %1, a land zone</extracomment>
        <translation>Mer au sud-ouest (%1)</translation>
    </message>
    <message>
        <source>Sea west of %1</source>
        <extracomment>a sea zone beside land: it lies west of %1, a land zone</extracomment>
        <translation>Mer à l&apos;ouest (%1)</translation>
    </message>
    <message>
        <source>Sea northwest of %1</source>
        <extracomment>a sea zone beside land: it lies northwest of %1, a land zone</extracomment>
        <translation>Mer au nord-ouest (%1)</translation>
    </message>
    <message>
        <source>Sea north of %1</source>
        <extracomment>a sea zone beside land: it lies north of %1, a land zone</extracomment>
        <translation>Mer au nord (%1)</translation>
    </message>
    <message>
        <source>Sea northeast of %1</source>
        <extracomment>a sea zone beside land: it lies northeast of %1, a land zone</extracomment>
        <translation>Mer au nord-est (%1)</translation>
    </message>
    <message>
        <source>Open Sea east of %1</source>
        <extracomment>a sea zone out of sight of land: it lies east of %1, a land zone</extracomment>
        <translation>Haute mer à l&apos;est (%1)</translation>
    </message>
    <message>
        <source>Open Sea southeast of %1</source>
        <extracomment>a sea zone out of sight of land: it lies southeast of %1, a land zone</extracomment>
        <translation>Haute mer au sud-est (%1)</translation>
    </message>
    <message>
        <source>Open Sea south of %1</source>
        <extracomment>a sea zone out of sight of land: it lies south of %1, a land zone</extracomment>
        <translation>Haute mer au sud (%1)</translation>
    </message>
    <message>
        <source>Open Sea southwest of %1</source>
        <extracomment>a sea zone out of sight of land: it lies southwest of %1, a land zone</extracomment>
        <translation>Haute mer au sud-ouest (%1)</translation>
    </message>
    <message>
        <source>Open Sea west of %1</source>
        <extracomment>a sea zone out of sight of land: it lies west of %1, a land zone</extracomment>
        <translation>Haute mer à l&apos;ouest (%1)</translation>
    </message>
    <message>
        <source>Open Sea northwest of %1</source>
        <extracomment>a sea zone out of sight of land: it lies northwest of %1, a land zone</extracomment>
        <translation>Haute mer au nord-ouest (%1)</translation>
    </message>
    <message>
        <source>Open Sea north of %1</source>
        <extracomment>a sea zone out of sight of land: it lies north of %1, a land zone</extracomment>
        <translation>Haute mer au nord (%1)</translation>
    </message>
    <message>
        <source>Open Sea northeast of %1</source>
        <extracomment>a sea zone out of sight of land: it lies northeast of %1, a land zone</extracomment>
        <translation>Haute mer au nord-est (%1)</translation>
    </message>
</context>
<context>
    <name>Zones</name>
    <message>
        <source>Western Canada</source>
        <translation>Canada occidental</translation>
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
        <translation>Territoires du Nord-Ouest</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islande</translation>
    </message>
    <message>
        <source>Québec</source>
        <translation>Québec</translation>
    </message>
    <message>
        <source>Eastern United States</source>
        <translation>Est des États-Unis</translation>
    </message>
    <message>
        <source>Western United States</source>
        <translation>Ouest des États-Unis</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentine</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Angleterre</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>Scandinavie</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libye</translation>
    </message>
    <message>
        <source>North Africa</source>
        <translation>Afrique du Nord</translation>
    </message>
    <message>
        <source>Italian East Africa</source>
        <translation>Afrique-Orientale italienne</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Afrique du Sud</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Côte d&apos;Ivoire</translation>
    </message>
    <message>
        <source>Central Africa</source>
        <translation>Afrique centrale</translation>
    </message>
    <message>
        <source>The Baltics</source>
        <translation>Pays baltes</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>Borneo/Celebes</source>
        <translation>Bornéo/Célèbes</translation>
    </message>
    <message>
        <source>Caroline Islands</source>
        <translation>Îles Carolines</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Îles Salomon</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nouvelle-Zélande</translation>
    </message>
    <message>
        <source>Hawaiins</source>
        <extracomment>the key is misspelt and stays so; the zone is Hawaii</extracomment>
        <translation>Hawaï</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>Vladivostok</source>
        <translation>Vladivostok</translation>
    </message>
    <message>
        <source>Manchuria</source>
        <translation>Mandchourie</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Corée</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Indochina</source>
        <translation>Indochine</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolie</translation>
    </message>
    <message>
        <source>Occupied China</source>
        <translation>Chine occupée</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>Karelia</source>
        <translation>Carélie</translation>
    </message>
    <message>
        <source>The Balkans</source>
        <translation>Balkans</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Moyen-Orient</translation>
    </message>
    <message>
        <source>Moscow</source>
        <translation>Moscou</translation>
    </message>
    <message>
        <source>Siberia</source>
        <translation>Sibérie</translation>
    </message>
    <message>
        <source>Urals</source>
        <translation>Oural</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>Yakutsk</source>
        <translation>Iakoutsk</translation>
    </message>
    <message>
        <source>Krasnoyarsk</source>
        <translation>Krasnoïarsk</translation>
    </message>
    <message>
        <source>Irkutsk</source>
        <translation>Irkoutsk</translation>
    </message>
    <message>
        <source>Iran/Iraq</source>
        <translation>Iran/Irak</translation>
    </message>
    <message>
        <source>Lower China</source>
        <translation>Chine du Sud</translation>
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
            <numerusform>Chances d&apos;attaque&#xa0;: l&apos;estimation du joueur ordinateur et la part gagnée de %n attaque simulée</numerusform>
            <numerusform>Chances d&apos;attaque&#xa0;: l&apos;estimation du joueur ordinateur et la part gagnée de %n attaques simulées</numerusform>
        </translation>
    </message>
    <message>
        <source>Odds on %1: %2, exactly %3</source>
        <comment>%1: a zone; %2: the estimated odds; %3: the attack&apos;s chance worked out exactly from the rules</comment>
        <translation>%1&#xa0;: chances estimées %2, exactes %3</translation>
    </message>
    <message>
        <source>Odds on %1: %2, simulated %3</source>
        <comment>%1: a zone; %2: the estimated odds; %3: the share of simulated attacks won</comment>
        <translation>%1&#xa0;: chances estimées %2, simulées %3</translation>
    </message>
    <message>
        <source>Odds on %1: %2</source>
        <comment>%1: a zone; %2: the estimated odds</comment>
        <translation>%1&#xa0;: chances estimées %2</translation>
    </message>
</context>
<context>
    <name>vexor::THelpViewer</name>
    <message>
        <source>Vexor Help</source>
        <translation>Aide de Vexor</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Map &amp;Legend</source>
        <translation>&amp;Légende de la carte</translation>
    </message>
</context>
<context>
    <name>vexor::TTouchScroller</name>
    <message>
        <source>Click and Drag Locator</source>
        <extracomment>the overview map: drag the frame to move the world map</extracomment>
        <translation>Cliquer et glisser pour déplacer la carte</translation>
    </message>
</context>
<context>
    <name>vexor::TTurnNotifier</name>
    <message>
        <source>%1 is to move in game turn %2.</source>
        <comment>notification: %1 a nation&apos;s name, %2 the game turn&apos;s number</comment>
        <translation>Tour de jeu %2&#xa0;: %1, à vous de jouer.</translation>
    </message>
    <message>
        <source>Your turn</source>
        <comment>the notification&apos;s title</comment>
        <translation>À vous de jouer</translation>
    </message>
    <message>
        <source>Show the game</source>
        <comment>the notification&apos;s button</comment>
        <translation>Afficher la partie</translation>
    </message>
</context>
<context>
    <name>vexor::TUnitListBox</name>
    <message>
        <source>%1: %2</source>
        <comment>a unit type&apos;s name and its count in a list</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a unit type&apos;s name before its count</comment>
        <translation>%1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmAbout</name>
    <message>
        <source>About Vexor</source>
        <translation>À propos de Vexor</translation>
    </message>
    <message>
        <source>Vexor</source>
        <translation>Vexor</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Vexor is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
        <translation>Vexor est un logiciel libre&#xa0;: vous pouvez le redistribuer et le modifier selon les termes de la licence publique générale GNU, version 3 ou toute version ultérieure. Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmAgainstComputer</name>
    <message>
        <source>Play against the Computer</source>
        <translation>Jouer contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;Your nation:</source>
        <translation>&amp;Votre nation&#xa0;:</translation>
    </message>
    <message>
        <source>The computer&apos;s &amp;level:</source>
        <translation>&amp;Niveau de l&apos;ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Every other nation is played by the computer.</source>
        <translation>Toutes les autres nations sont jouées par l&apos;ordinateur.</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmBuild</name>
    <message>
        <source>Build Forces</source>
        <translation>Construire des forces</translation>
    </message>
    <message>
        <source>Unit Types</source>
        <translation>Types d&apos;unités</translation>
    </message>
    <message>
        <source>Quantity to Build</source>
        <translation>Quantité à construire</translation>
    </message>
    <message>
        <source>Available Resources:</source>
        <translation>Ressources disponibles&#xa0;:</translation>
    </message>
    <message>
        <source>Available Factories:</source>
        <translation>Usines disponibles&#xa0;:</translation>
    </message>
    <message>
        <source>Attack Strength:</source>
        <translation>Force d&apos;attaque&#xa0;:</translation>
    </message>
    <message>
        <source>Defense Strength:</source>
        <translation>Force de défense&#xa0;:</translation>
    </message>
    <message>
        <source>Movement Rate:</source>
        <translation>Déplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coût&#xa0;:</translation>
    </message>
    <message>
        <source>Build into &amp;Active</source>
        <translation>Construire en ac&amp;tif</translation>
    </message>
    <message>
        <source>Build into &amp;Reserves</source>
        <translation>Construire en &amp;réserve</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln resources</source>
        <comment>a unit type and what one costs</comment>
        <translation>
            <numerusform>%1, %Ln ressource</numerusform>
            <numerusform>%1, %Ln ressources</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln to build</source>
        <comment>a unit type and how many are ordered</comment>
        <translation>
            <numerusform>%1, %Ln à construire</numerusform>
            <numerusform>%1, %Ln à construire</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vexor::TfrmComputer</name>
    <message>
        <source>The computer is thinking</source>
        <extracomment>the bar in the computer player&apos;s window while the Expert computer weighs its plans</extracomment>
        <translation>L’ordinateur réfléchit</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Joueur ordinateur</translation>
    </message>
    <message>
        <source>United States is Acting...</source>
        <extracomment>shown until the computer player begins; then its sentence from ComputerPlayer replaces it</extracomment>
        <translation>Les États-Unis jouent…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Auto-Close</source>
        <translation>Fermeture automatique</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmDeployment</name>
    <message>
        <source>Troop Deployment</source>
        <translation>Déploiement des troupes</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Forces Movement Allowance:</source>
        <extracomment>how many zones the selected forces may still move</extracomment>
        <translation>Potentiel de mouvement des forces&#xa0;:</translation>
    </message>
    <message>
        <source>Unbased Aircraft:</source>
        <extracomment>aircraft not on an airfield or a carrier, lost at the end of the turn</extracomment>
        <translation>Avions sans base&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (aircraft)</source>
        <comment>aircraft over a sea zone</comment>
        <translation>%1 (avions)</translation>
    </message>
    <message>
        <source>%1 (aircraft and ships)</source>
        <comment>aircraft and ships in a sea zone</comment>
        <translation>%1 (avions et navires)</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmGrant</name>
    <message>
        <source>Grant Resources</source>
        <translation>Accorder des ressources</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Grant Resources To:</source>
        <translation>Accorder des ressources à&#xa0;:</translation>
    </message>
    <message>
        <source>How Many:</source>
        <extracomment>the amount of resources to give</extracomment>
        <translation>Combien&#xa0;:</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmHandOver</name>
    <message>
        <source>Next Player</source>
        <translation>Joueur suivant</translation>
    </message>
    <message>
        <source>%1 moves next. Please hand the game to its player.</source>
        <translation>C’est au tour de %1. Passez la main à son joueur, s’il vous plaît.</translation>
    </message>
    <message>
        <source>Press any key or click to begin the turn.</source>
        <translation>Appuyez sur une touche ou cliquez pour commencer le tour.</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmHiScore</name>
    <message>
        <source>High Score Gallery</source>
        <translation>Galerie des meilleurs scores</translation>
    </message>
    <message>
        <source>Vexor High Score Gallery</source>
        <translation>Vexor – galerie des meilleurs scores</translation>
    </message>
    <message>
        <source>Allied Top 10</source>
        <translation>Top 10 des Alliés</translation>
    </message>
    <message>
        <source>Axis Top 10</source>
        <translation>Top 10 de l&apos;Axe</translation>
    </message>
    <message>
        <source>National Bests</source>
        <extracomment>the best score ever of each nation</extracomment>
        <translation>Records nationaux</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmLegend</name>
    <message>
        <source>A yellow frame marks the selected zone. A click on a neighbouring zone moves its active units there.</source>
        <translation>Un cadre jaune marque la zone choisie. Un clic sur une zone voisine y déplace ses unités actives.</translation>
    </message>
    <message>
        <source>The yellow row at the bottom of a zone is the active stack of the nation to move: these units go with the next move.</source>
        <translation>La rangée jaune au bas d’une zone est le groupe actif de la nation qui joue&#xa0;: ces unités partent avec le prochain mouvement.</translation>
    </message>
    <message>
        <source>The rows above it count every unit in the zone by side. All the Allies share one colour (blue), the Axis another (red); neutral units are grey.</source>
        <translation>Les rangées au-dessus comptent toutes les unités de la zone par camp. Tous les Alliés partagent une couleur (bleu), l’Axe une autre (rouge)&#xa0;; les unités neutres sont grises.</translation>
    </message>
    <message>
        <source>M:1 gives the moves the active stack has left this turn.</source>
        <translation>M:1 donne les mouvements qui restent au groupe actif pendant ce tour.</translation>
    </message>
    <message>
        <source>R:12 counts the units in the zone&apos;s reserve: they stay behind when the active stack moves.</source>
        <translation>R:12 compte les unités en réserve dans la zone&#xa0;: elles restent sur place quand le groupe actif se déplace.</translation>
    </message>
    <message>
        <source>The number in a land zone&apos;s top right corner is its value, which its owner collects as resources every turn. The numbers under a factory, an AA gun or an airfield count them.</source>
        <translation>Le nombre en haut à droite d’une zone terrestre est sa valeur, que son propriétaire perçoit en ressources à chaque tour. Les nombres sous une usine, une DCA ou un aérodrome les comptent.</translation>
    </message>
    <message>
        <source>A grey factory has built this turn; a coloured one can still build units here.</source>
        <translation>Une usine grise a déjà produit pendant ce tour&#xa0;; une usine en couleur peut encore construire des unités ici.</translation>
    </message>
    <message>
        <source>Map Legend</source>
        <translation>Légende de la carte</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmMain</name>
    <message>
        <source>The game has no folder for its own files, because neither HOME nor XDG_DATA_HOME names one. No high scores and no autosave are kept.</source>
        <translation>Le jeu n&apos;a pas de dossier pour ses propres fichiers, car ni HOME ni XDG_DATA_HOME n&apos;en désignent un. Aucun meilleur score ni aucune sauvegarde automatique ne sont conservés.</translation>
    </message>
    <message>
        <source>Assign Acitve/Reserves</source>
        <extracomment>the key is misspelt and stays so: &quot;Assign Active/Reserves&quot;, which units of the zone are active</extracomment>
        <translation>Répartir actifs/réserves</translation>
    </message>
    <message>
        <source>Swap Actives/Reserves</source>
        <extracomment>swaps the zone&apos;s active units and its reserves</extracomment>
        <translation>Échanger actifs et réserves</translation>
    </message>
    <message>
        <source>Activate All Units</source>
        <translation>Activer toutes les unités</translation>
    </message>
    <message>
        <source>Place All Units in Reserve</source>
        <translation>Mettre toutes les unités en réserve</translation>
    </message>
    <message>
        <source>Activate Land Units</source>
        <translation>Activer les unités terrestres</translation>
    </message>
    <message>
        <source>Place Land Units in Reserve</source>
        <translation>Mettre les unités terrestres en réserve</translation>
    </message>
    <message>
        <source>Activate Air Units</source>
        <translation>Activer les unités aériennes</translation>
    </message>
    <message>
        <source>Place Air Units in Reserve</source>
        <translation>Mettre les unités aériennes en réserve</translation>
    </message>
    <message>
        <source>Activate Sea Units</source>
        <translation>Activer les unités navales</translation>
    </message>
    <message>
        <source>Place Sea Units in Reserve</source>
        <translation>Mettre les unités navales en réserve</translation>
    </message>
    <message>
        <source>Air Strike</source>
        <translation>Frappe aérienne</translation>
    </message>
    <message>
        <source>Strategic Bombing</source>
        <translation>Bombardement stratégique</translation>
    </message>
    <message>
        <source>Kamakazi</source>
        <extracomment>the key is misspelt and stays so: &quot;Kamikaze&quot;, the Japanese suicide air attack</extracomment>
        <translation>Kamikaze</translation>
    </message>
    <message>
        <source>Atomic Bomb</source>
        <translation>Bombe atomique</translation>
    </message>
    <message>
        <source>Build Units</source>
        <translation>Construire des unités</translation>
    </message>
    <message>
        <source>Build Factory</source>
        <translation>Construire une usine</translation>
    </message>
    <message>
        <source>Build AA Gun</source>
        <translation>Construire une DCA</translation>
    </message>
    <message>
        <source>Build Air Field</source>
        <translation>Construire un aérodrome</translation>
    </message>
    <message>
        <source>Atmoic Research</source>
        <extracomment>the key is misspelt and stays so: &quot;Atomic Research&quot;</extracomment>
        <translation>Recherche atomique</translation>
    </message>
    <message>
        <source>Grant Resources</source>
        <translation>Accorder des ressources</translation>
    </message>
    <message>
        <source>Unit List</source>
        <translation>Liste des unités</translation>
    </message>
    <message>
        <source>Production This Turn</source>
        <extracomment>what the current nation produces in its turn (not the game turn)</extracomment>
        <translation>Production de ce tour</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Troop Deployment</source>
        <translation>Déploiement des troupes</translation>
    </message>
    <message>
        <source>System Functions</source>
        <translation>Fonctions système</translation>
    </message>
    <message>
        <source>End Turn</source>
        <extracomment>ends the current nation&apos;s turn; the game turn goes on with the next nation</extracomment>
        <translation>Finir le tour</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Current Player</source>
        <extracomment>the nation whose turn it is</extracomment>
        <translation>Joueur actuel</translation>
    </message>
    <message>
        <source>Resources</source>
        <extracomment>the treasury gauge: the resources the current nation can spend</extracomment>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Zone Owner</source>
        <extracomment>the flag of the nation that holds the zone under the mouse</extracomment>
        <translation>Propriétaire de la zone</translation>
    </message>
    <message>
        <source>Current Zone</source>
        <extracomment>the zone under the mouse</extracomment>
        <translation>Zone actuelle</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <extracomment>the switch of the sound effects (not the music)</extracomment>
        <translation>Bruitages</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Place Units in Destination Zone into Reserve when Moving</source>
        <translation>Mettre en réserve les unités arrivant dans la zone de destination</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Resources</source>
        <comment>the treasury gauge&apos;s hint</comment>
        <translation>
            <numerusform>%Ln ressource</numerusform>
            <numerusform>%Ln ressources</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Ouvrir une partie enregistrée</translation>
    </message>
    <message>
        <source>Leave the game</source>
        <translation>Quitter la partie</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Plein écran ou non</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Zoom the map in</source>
        <translation>Agrandir la carte</translation>
    </message>
    <message>
        <source>Zoom the map out</source>
        <translation>Réduire la carte</translation>
    </message>
    <message>
        <source>The map at its full size</source>
        <translation>La carte à sa taille réelle</translation>
    </message>
    <message>
        <source>Nothing to undo: a battle, a draw of chance, the computer&apos;s moves and the start of a turn cannot be taken back</source>
        <translation>Rien à annuler : une bataille, un tirage au sort, les coups de l&apos;ordinateur et le début d&apos;un tour ne peuvent pas être repris</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmNetwork</name>
    <message>
        <source>Network Game Setup</source>
        <translation>Mise en place de la partie en réseau</translation>
    </message>
    <message>
        <source>What Nation(s) do you wish to control?</source>
        <translation>Quelle(s) nation(s) voulez-vous diriger&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmNewGame</name>
    <message>
        <source>New Game Options</source>
        <translation>Options de nouvelle partie</translation>
    </message>
    <message>
        <source>Vexor</source>
        <translation>Vexor</translation>
    </message>
    <message>
        <source>The Allies</source>
        <translation>Les Alliés</translation>
    </message>
    <message>
        <source>The Axis</source>
        <translation>L&apos;Axe</translation>
    </message>
    <message>
        <source>Randomness:</source>
        <extracomment>a slider for each alliance: how much chance colours its computer players&apos; judgement</extracomment>
        <translation>Hasard&#xa0;:</translation>
    </message>
    <message>
        <source>Production:</source>
        <extracomment>a slider for each alliance: the factor its zones&apos; production is multiplied by</extracomment>
        <translation>Production&#xa0;:</translation>
    </message>
    <message>
        <source>Free For &amp;All Mode</source>
        <translation>Mode Chacun pour &amp;soi</translation>
    </message>
    <message>
        <source>&amp;Load Setup File</source>
        <translation>&amp;Charger un fichier de mise en place</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>How strongly the computer plays %1</source>
        <translation>Niveau de jeu de l&apos;ordinateur – %1</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmNewTurn</name>
    <message>
        <source>New Turn Events</source>
        <translation>Événements du nouveau tour de jeu</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmProduction</name>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Production This Turn:</source>
        <extracomment>the current nation&apos;s turn, not the game turn</extracomment>
        <translation>Production de ce tour&#xa0;:</translation>
    </message>
    <message>
        <source>Gross Production:</source>
        <translation>Production brute&#xa0;:</translation>
    </message>
    <message>
        <source>Bombing Repair:</source>
        <extracomment>resources spent on repairing the damage of enemy bombing</extracomment>
        <translation>Réparations&#xa0;:</translation>
    </message>
    <message>
        <source>Resources Blockaded:</source>
        <extracomment>resources lost to enemy submarines in the nation&apos;s port sea zones</extracomment>
        <translation>Ressources bloquées&#xa0;:</translation>
    </message>
    <message>
        <source>Net Production:</source>
        <translation>Production nette&#xa0;:</translation>
    </message>
    <message>
        <source>Resources Granted:</source>
        <translation>Ressources reçues&#xa0;:</translation>
    </message>
    <message>
        <source>Left Over:</source>
        <extracomment>resources not spent in the last turn</extracomment>
        <translation>Reste&#xa0;:</translation>
    </message>
    <message>
        <source>Total Resources:</source>
        <translation>Ressources totales&#xa0;:</translation>
    </message>
    <message>
        <source>Historical Net Production:</source>
        <extracomment>a chart of the net production of every past game turn</extracomment>
        <translation>Historique de la production nette&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>US Commitment:</source>
        <extracomment>the share of its industry the United States put into the war, in percent</extracomment>
        <translation>Engagement des États-Unis&#xa0;:</translation>
    </message>
    <message>
        <source>Soviet Commitment:</source>
        <extracomment>the share of its industry the USSR puts into the war, in percent</extracomment>
        <translation>Engagement de l&apos;URSS&#xa0;:</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>a percentage: %1 the number</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmReserves</name>
    <message>
        <source>Assign Active/Reserves</source>
        <translation>Répartir actifs/réserves</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Active Units:</source>
        <translation>Unités actives&#xa0;:</translation>
    </message>
    <message>
        <source>Reserves:</source>
        <translation>Réserves&#xa0;:</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmScores</name>
    <message>
        <source>Current Score</source>
        <translation>Score actuel</translation>
    </message>
    <message>
        <source>Historical Scores</source>
        <translation>Historique des scores</translation>
    </message>
    <message>
        <source>Nation Scores</source>
        <translation>Scores des nations</translation>
    </message>
    <message>
        <source>Alliance Scores</source>
        <translation>Scores des alliances</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Allied Victory: %1%</source>
        <comment>%1: a percentage with one decimal</comment>
        <translation>Victoire des Alliés&#xa0;: %1 %</translation>
    </message>
    <message>
        <source>Axis Victory: %1%</source>
        <comment>%1: a percentage with one decimal</comment>
        <translation>Victoire de l&apos;Axe&#xa0;: %1 %</translation>
    </message>
    <message>
        <source>Allies</source>
        <translation>Alliés</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>the bar chart of this game turn&apos;s scores</comment>
        <translation>Actuel</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmSettings</name>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Sound and Music</source>
        <translation>Son et musique</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Bruitages</translation>
    </message>
    <message>
        <source>Volume of the sound effects</source>
        <translation>Volume des bruitages</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musique</translation>
    </message>
    <message>
        <source>Volume of the music</source>
        <translation>Volume de la musique</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume&#xa0;:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Units moved into a zone go into its &amp;reserve</source>
        <translation>Les unités déplacées vont dans la &amp;réserve de la zone</translation>
    </message>
    <message>
        <source>Ask before &amp;ending a turn</source>
        <translation>Demander avant de finir un &amp;tour</translation>
    </message>
    <message>
        <source>Ask before &amp;building a factory, an AA gun or an airfield</source>
        <translation>Demander avant de &amp;construire une usine, une DCA ou un aérodrome</translation>
    </message>
    <message>
        <source>&amp;Hide the board between two people&apos;s turns</source>
        <translation>Ma&amp;squer la carte entre les tours de deux joueurs</translation>
    </message>
    <message>
        <source>&amp;Animation speed:</source>
        <translation>Vitesse des &amp;animations&#xa0;:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>La langue du système</translation>
    </message>
    <message>
        <source>The game speaks the language chosen here from its next start.</source>
        <translation>Le jeu parlera la langue choisie ici dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Show AA fire, bombing and bombardment results in message bo&amp;xes</source>
        <translation>Afficher les résultats des tirs antiaériens, bombardements et pilonnages dans des &amp;fenêtres</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmShortcuts</name>
    <message>
        <source>Help on the window in front; on the map, its legend</source>
        <translation>L’aide de la fenêtre au premier plan&#xa0;; sur la carte, sa légende</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <source>Move the map&apos;s cursor to the next zone that way</source>
        <translation>Déplacer le curseur de la carte vers la zone voisine dans ce sens</translation>
    </message>
    <message>
        <source>Enter or Space</source>
        <translation>Entrée ou Espace</translation>
    </message>
    <message>
        <source>Click the zone under the map&apos;s cursor</source>
        <translation>Cliquer sur la zone sous le curseur de la carte</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Ce qu’elle fait</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmSplash</name>
    <message>
        <source>Vexor</source>
        <translation>Vexor</translation>
    </message>
    <message>
        <source>Begin a &amp;New Game</source>
        <translation>Commencer une &amp;nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation>&amp;Ouvrir une partie enregistrée</translation>
    </message>
    <message>
        <source>&amp;Begin a Network Game</source>
        <translation>Commencer une partie en &amp;réseau</translation>
    </message>
    <message>
        <source>&amp;Join a Network Game</source>
        <translation>Re&amp;joindre une partie en réseau</translation>
    </message>
    <message>
        <source>View &amp;Documentation</source>
        <translation>Voir la &amp;documentation</translation>
    </message>
    <message>
        <source>Not &amp;This Time</source>
        <extracomment>leaves the game from its start-up window</extracomment>
        <translation>Pas ce&amp;tte fois</translation>
    </message>
    <message>
        <source>Vexor %1 Credits</source>
        <extracomment>the button that shows who made the game; %1 the version</extracomment>
        <translation>Crédits de Vexor %1</translation>
    </message>
    <message>
        <source>&amp;Continue Last Game</source>
        <translation>&amp;Continuer la dernière partie</translation>
    </message>
    <message>
        <source>&amp;Play against the Computer</source>
        <translation>Jo&amp;uer contre l&apos;ordinateur</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmSystem</name>
    <message>
        <source>System Functions</source>
        <translation>Fonctions système</translation>
    </message>
    <message>
        <source>&amp;Begin a New Game</source>
        <translation>Commencer une &amp;nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation>&amp;Ouvrir une partie enregistrée</translation>
    </message>
    <message>
        <source>&amp;Save the Game</source>
        <translation>&amp;Enregistrer la partie</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Hi Score Gallery</source>
        <translation>&amp;Galerie des meilleurs scores</translation>
    </message>
    <message>
        <source>Return to the &amp;Game</source>
        <translation>&amp;Retour à la partie</translation>
    </message>
    <message>
        <source>E&amp;xit Vexor</source>
        <translation>&amp;Quitter Vexor</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Paramè&amp;tres</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmUnitList</name>
    <message>
        <source>Unit List</source>
        <translation>Liste des unités</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmWaiting</name>
    <message>
        <source>Waiting For Germany</source>
        <extracomment>shown until the game is read; then &quot;Waiting for %1...&quot; (NetworkWaiting) replaces it</extracomment>
        <translation>En attente&#xa0;: Allemagne</translation>
    </message>
    <message>
        <source>E&amp;xit the Network Game</source>
        <translation>&amp;Quitter la partie en réseau</translation>
    </message>
    <message>
        <source>The shared file changed just now.</source>
        <translation>Le fichier partagé vient d&apos;être modifié.</translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n second(s) ago.</source>
        <translation>
            <numerusform>Le fichier partagé a été modifié pour la dernière fois il y a %n seconde.</numerusform>
            <numerusform>Le fichier partagé a été modifié pour la dernière fois il y a %n secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n minute(s) ago.</source>
        <translation>
            <numerusform>Le fichier partagé a été modifié pour la dernière fois il y a %n minute.</numerusform>
            <numerusform>Le fichier partagé a été modifié pour la dernière fois il y a %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n hour(s) ago.</source>
        <translation>
            <numerusform>Le fichier partagé a été modifié pour la dernière fois il y a %n heure.</numerusform>
            <numerusform>Le fichier partagé a été modifié pour la dernière fois il y a %n heures.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n day(s) ago.</source>
        <translation>
            <numerusform>Le fichier partagé a été modifié pour la dernière fois il y a %n jour.</numerusform>
            <numerusform>Le fichier partagé a été modifié pour la dernière fois il y a %n jours.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vexor::TfrmZoom</name>
    <message>
        <source>Fact Box</source>
        <extracomment>the window with a few lines of history about a picture</extracomment>
        <translation>Encadré historique</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>MoveRefusals</name>
    <message>
        <source>Bombers cannot fly from %1 to %2: no route that way</source>
        <translation>Les bombardiers ne peuvent pas voler de %1 à %2 : aucune route dans ce sens</translation>
    </message>
    <message>
        <source>Fighters cannot fly from %1 to %2: no route that way</source>
        <translation>Les chasseurs ne peuvent pas voler de %1 à %2 : aucune route dans ce sens</translation>
    </message>
    <message>
        <source>Aircraft cannot fly from %1 to %2: no route that way</source>
        <translation>Les avions ne peuvent pas voler de %1 à %2 : aucune route dans ce sens</translation>
    </message>
    <message>
        <source>Ships cannot sail from %1 to %2: no route that way</source>
        <translation>Les navires ne peuvent pas naviguer de %1 à %2 : aucune route dans ce sens</translation>
    </message>
    <message>
        <source>Troops cannot march from %1 to %2: no route that way</source>
        <translation>Les troupes ne peuvent pas marcher de %1 à %2 : aucune route dans ce sens</translation>
    </message>
    <message>
        <source>Units cannot move from %1 to %2: no route that way</source>
        <translation>Les unités ne peuvent pas aller de %1 à %2 : aucune route dans ce sens</translation>
    </message>
    <message>
        <source>Ships cannot go ashore in %1</source>
        <translation>Les navires ne peuvent pas aller à terre (%1)</translation>
    </message>
    <message>
        <source>Troops cannot put to sea in %1: none of your transports there has room</source>
        <translation>Les troupes ne peuvent pas prendre la mer (%1) : aucun de vos transports n&apos;y a de place</translation>
    </message>
    <message>
        <source>The transports cannot leave %1: the troops aboard them in reserve would be left at sea</source>
        <translation>Les transports ne peuvent pas quitter %1 : les troupes de réserve à leur bord resteraient en mer</translation>
    </message>
    <message>
        <source>The troops do not fit aboard the transports sailing into %1</source>
        <translation>Les troupes ne tiennent pas à bord des transports qui vont vers %1</translation>
    </message>
    <message>
        <source>%1 cannot hold that many units of one type</source>
        <translation>%1 ne peut pas contenir autant d&apos;unités d&apos;un même type</translation>
    </message>
    <message>
        <source>The active units in %1 have no moves left this turn</source>
        <translation>Les unités actives de %1 ne peuvent plus se déplacer ce tour-ci</translation>
    </message>
    <message>
        <source>No resources are left to pay for a move</source>
        <translation>Il ne reste aucune ressource pour payer un déplacement</translation>
    </message>
</context>
<context>
    <name>CombatResults</name>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>Attack on %1: you lost %2, they lost %3</source>
        <translation>Attaque sur %1 : vous avez perdu %2, l&apos;adversaire a perdu %3</translation>
    </message>
    <message>
        <source>Air strike on %1: you lost %2, they lost %3</source>
        <translation>Frappe aérienne sur %1 : vous avez perdu %2, l&apos;adversaire a perdu %3</translation>
    </message>
    <message>
        <source>Bombardment of %1: they lost %2</source>
        <translation>Bombardement de %1 : l&apos;adversaire a perdu %2</translation>
    </message>
    <message>
        <source>AA fire over %1: you lost %2</source>
        <translation>Tirs antiaériens sur %1 : vous avez perdu %2</translation>
    </message>
    <message>
        <source>Bombing of %1: %2</source>
        <translation>Bombardement stratégique de %1 : %2</translation>
    </message>
</context>
</TS>
