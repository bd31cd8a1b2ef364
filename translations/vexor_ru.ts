<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AntiAircraft</name>
    <message>
        <source>%1 Destroyed by AA Fire!</source>
        <comment>%1: the aircraft lost, e.g. &quot;2 fighters&quot;</comment>
        <translation>Огнём ПВО сбиты: %1!</translation>
    </message>
</context>
<context>
    <name>AtomicBomb</name>
    <message>
        <source>%1&apos;s Value is reduced by %2</source>
        <comment>message box after an atomic bomb: %1 the zone, %2 the loss of value</comment>
        <translation>Ценность зоны «%1» снижена на %2</translation>
    </message>
</context>
<context>
    <name>Bombardment</name>
    <message>
        <source>%1 eliminated by Shore Bombardment!</source>
        <comment>%1: the land units lost, e.g. &quot;2 infantry, 1 armor&quot;</comment>
        <translation>Обстрелом с моря уничтожены: %1!</translation>
    </message>
</context>
<context>
    <name>BuildInstallation</name>
    <message numerus="yes">
        <source>Build a Factory for %n Resources</source>
        <comment>question; %n the price</comment>
        <translation>
            <numerusform>Построить завод за %n ресурс</numerusform>
            <numerusform>Построить завод за %n ресурса</numerusform>
            <numerusform>Построить завод за %n ресурсов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Build an AA-Gun for %n Resources</source>
        <comment>question; %n the price</comment>
        <translation>
            <numerusform>Построить зенитную батарею за %n ресурс</numerusform>
            <numerusform>Построить зенитную батарею за %n ресурса</numerusform>
            <numerusform>Построить зенитную батарею за %n ресурсов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Build an Airfield for %n Resources</source>
        <comment>question; %n the price</comment>
        <translation>
            <numerusform>Построить аэродром за %n ресурс</numerusform>
            <numerusform>Построить аэродром за %n ресурса</numerusform>
            <numerusform>Построить аэродром за %n ресурсов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Turn %1, %2 %3</source>
        <comment>a game turn (all seven nations), not a nation&apos;s turn: %1 its number, %2 the season, %3 the year</comment>
        <translation>Раунд %1, %2 %3</translation>
    </message>
</context>
<context>
    <name>ComputerLevels</name>
    <message>
        <source>Standard</source>
        <extracomment>how strongly a computer player plays</extracomment>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>how strongly a computer player plays: the stronger level</extracomment>
        <translation>Сильный</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>how strongly a computer player plays: the strongest level, which looks ahead over many possible futures</extracomment>
        <translation>Эксперт</translation>
    </message>
</context>
<context>
    <name>ComputerLog</name>
    <message>
        <source>%1 forces attack %2!</source>
        <comment>forces</comment>
        <translation>%1 войска атакуют зону «%2»!</translation>
    </message>
    <message>
        <source>%1 forces have conquered %2!</source>
        <comment>forces</comment>
        <translation>%1 войска захватили зону «%2»!</translation>
    </message>
    <message>
        <source>%1 fleet engages enemy fleet near %2!</source>
        <comment>fleet</comment>
        <translation>%1 флот вступает в бой с флотом противника у зоны «%2»!</translation>
    </message>
    <message>
        <source>%1 fleet engages enemy fleet!</source>
        <comment>fleet</comment>
        <translation>%1 флот вступает в бой с флотом противника!</translation>
    </message>
    <message>
        <source>%1 air units engage enemy fleet near %2!</source>
        <comment>air units</comment>
        <translation>%1 авиация атакует флот противника у зоны «%2»!</translation>
    </message>
    <message>
        <source>%1 air units engage enemy fleet!</source>
        <comment>air units</comment>
        <translation>%1 авиация атакует флот противника!</translation>
    </message>
    <message>
        <source>%1 Bombers have bombed %2!</source>
        <comment>bombers</comment>
        <translation>%1 бомбардировщики нанесли удар по зоне «%2»!</translation>
    </message>
</context>
<context>
    <name>ComputerPlayer</name>
    <message>
        <source>%1 Computer Player is Acting ...</source>
        <comment>the computer player</comment>
        <translation>%1 компьютерный игрок делает ход…</translation>
    </message>
    <message>
        <source>%1 Computer Player has Completed its Turn</source>
        <comment>the computer player</comment>
        <translation>%1 компьютерный игрок завершил ход</translation>
    </message>
</context>
<context>
    <name>EventDetails</name>
    <message>
        <source>German artillery passes beneath the Arc de Triomphe, June 1940.</source>
        <translation>Немецкая артиллерия проходит под Триумфальной аркой, июнь 1940 года.</translation>
    </message>
    <message>
        <source>German troops entered Paris on June 14, 1940, after the French government had declared it an open city.</source>
        <translation>Немецкие войска вошли в Париж 14 июня 1940 года, после того как французское правительство объявило его открытым городом.</translation>
    </message>
    <message>
        <source>For four years Parisians lived with curfews, rationing and the swastika flying over their public buildings.</source>
        <translation>Четыре года парижане жили при комендантском часе, карточках и флагах со свастикой над общественными зданиями.</translation>
    </message>
    <message>
        <source>Food and fuel grew scarce, and many Parisians came to depend on the black market.</source>
        <translation>Продовольствия и топлива не хватало, и многие парижане стали зависеть от чёрного рынка.</translation>
    </message>
    <message>
        <source>In August 1944, as the Allied armies drew near, Hitler ordered that Paris be left to the enemy only as a field of ruins.</source>
        <translation>В августе 1944 года, когда армии союзников приблизились, Гитлер приказал оставить Париж врагу только грудой развалин.</translation>
    </message>
    <message>
        <source>The German commander of the city, General Dietrich von Choltitz, did not carry out the order to burn it.</source>
        <translation>Немецкий комендант города генерал Дитрих фон Хольтиц не выполнил приказ сжечь его.</translation>
    </message>
    <message>
        <source>He surrendered Paris intact to French and Allied forces on August 25, 1944.</source>
        <translation>25 августа 1944 года он сдал Париж нетронутым французским и союзным войскам.</translation>
    </message>
    <message>
        <source>Ammassallik, Greenland, served as a US air base during the War.</source>
        <translation>Аммассалик в Гренландии служил во время войны авиабазой США.</translation>
    </message>
    <message>
        <source>After Germany occupied Denmark in April 1940, Greenland was cut off from its mother country.</source>
        <translation>После оккупации Дании Германией в апреле 1940 года Гренландия оказалась отрезана от метрополии.</translation>
    </message>
    <message>
        <source>In April 1941 the Danish envoy in Washington signed an agreement that let the United States defend the island and build bases there.</source>
        <translation>В апреле 1941 года датский посланник в Вашингтоне подписал соглашение, по которому США брали на себя оборону острова и могли строить там базы.</translation>
    </message>
    <message>
        <source>Britain and Canada had thought of occupying Greenland themselves, but the United States objected.</source>
        <translation>Великобритания и Канада сами думали занять Гренландию, но США возразили.</translation>
    </message>
    <message>
        <source>Some in London suspected that the Americans meant to keep a lasting hold on the island.</source>
        <translation>В Лондоне кое-кто подозревал, что американцы хотят закрепиться на острове надолго.</translation>
    </message>
    <message>
        <source>British troops come ashore at Reykjavik.</source>
        <translation>Британские войска высаживаются в Рейкьявике.</translation>
    </message>
    <message>
        <source>Iceland, a kingdom sharing its king with Denmark, had declared itself permanently neutral.</source>
        <translation>Исландия, королевство с общим с Данией королём, объявила о своём вечном нейтралитете.</translation>
    </message>
    <message>
        <source>When Germany occupied Denmark in April 1940, Britain feared that German U-boats and aircraft would use the island.</source>
        <translation>Когда в апреле 1940 года Германия оккупировала Данию, Великобритания опасалась, что остров используют немецкие подлодки и самолёты.</translation>
    </message>
    <message>
        <source>On May 10, 1940, British forces landed at Reykjavik without meeting resistance.</source>
        <translation>10 мая 1940 года британские войска высадились в Рейкьявике, не встретив сопротивления.</translation>
    </message>
    <message>
        <source>Iceland&apos;s government protested, but cooperated with the occupying troops, and in July 1941 American forces took over their task.</source>
        <translation>Правительство Исландии выразило протест, но сотрудничало с оккупационными войсками, а в июле 1941 года их задачу взяли на себя американцы.</translation>
    </message>
    <message>
        <source>British soldiers in Iraq, circa 1939.</source>
        <translation>Британские солдаты в Ираке, около 1939 года.</translation>
    </message>
    <message>
        <source>Iraq had been independent since 1932, but a treaty left Britain air bases and the right to move troops through the country.</source>
        <translation>Ирак был независим с 1932 года, но по договору за Великобританией оставались авиабазы и право проводить войска через страну.</translation>
    </message>
    <message>
        <source>Resentment of British influence ran high among nationalist army officers, who looked to Germany for help.</source>
        <translation>Среди офицеров-националистов росло недовольство британским влиянием, и они надеялись на помощь Германии.</translation>
    </message>
    <message>
        <source>In April 1941 Rashid Ali al-Gaylani seized power in Baghdad with their support.</source>
        <translation>В апреле 1941 года при их поддержке Рашид Али аль-Гайлани захватил власть в Багдаде.</translation>
    </message>
    <message>
        <source>In May 1941 Iraqi troops besieged the British air base at Habbaniya, and German aircraft flew in by way of Vichy-held Syria.</source>
        <translation>В мае 1941 года иракские войска осадили британскую авиабазу Хаббания, а немецкие самолёты прилетели через Сирию, подвластную Виши.</translation>
    </message>
    <message>
        <source>British forces broke the siege and reached Baghdad at the end of May, and Rashid Ali fled the country.</source>
        <translation>Британские войска прорвали осаду и в конце мая вышли к Багдаду, а Рашид Али бежал из страны.</translation>
    </message>
    <message>
        <source>Nationalist troops during the Spanish Civil War.</source>
        <translation>Войска националистов во время Гражданской войны в Испании.</translation>
    </message>
    <message>
        <source>General Francisco Franco won the Spanish Civil War in 1939 with German and Italian help.</source>
        <translation>Генерал Франсиско Франко выиграл Гражданскую войну в Испании в 1939 году при помощи Германии и Италии.</translation>
    </message>
    <message>
        <source>Three years of fighting had left Spain exhausted and short of food and fuel.</source>
        <translation>Три года боёв истощили Испанию, ей не хватало продовольствия и топлива.</translation>
    </message>
    <message>
        <source>In June 1940 Franco changed Spain&apos;s status from neutral to non-belligerent and occupied Tangier.</source>
        <translation>В июне 1940 года Франко сменил статус Испании с нейтральной на невоюющую и занял Танжер.</translation>
    </message>
    <message>
        <source>He met Hitler at Hendaye in October 1940, but asked for French North Africa and large supplies as the price of entering the war.</source>
        <translation>В октябре 1940 года он встретился с Гитлером в Андае, но в уплату за вступление в войну потребовал Французскую Северную Африку и крупные поставки.</translation>
    </message>
    <message>
        <source>Hitler found the price too high, and Franco kept putting off a decision.</source>
        <translation>Гитлер счёл цену слишком высокой, а Франко всё откладывал решение.</translation>
    </message>
    <message>
        <source>Spain stayed out of the war, although it sent the volunteer Blue Division to fight against the USSR.</source>
        <translation>Испания осталась вне войны, хотя и послала добровольческую «Голубую дивизию» воевать против СССР.</translation>
    </message>
    <message>
        <source>Finnish troops plan an ambush during the Russo-Finnish war, December 1939.</source>
        <translation>Финские солдаты готовят засаду во время советско-финской войны, декабрь 1939 года.</translation>
    </message>
    <message>
        <source>The Soviet Union attacked Finland on November 30, 1939, after Finland refused to give up territory near Leningrad.</source>
        <translation>Советский Союз напал на Финляндию 30 ноября 1939 года, после того как Финляндия отказалась уступить территорию под Ленинградом.</translation>
    </message>
    <message>
        <source>The Finns held out for more than three months against a far larger army.</source>
        <translation>Финны более трёх месяцев держались против намного более многочисленной армии.</translation>
    </message>
    <message>
        <source>The peace of March 1940 cost Finland about a tenth of its territory, Karelia among it.</source>
        <translation>Мир, заключённый в марте 1940 года, стоил Финляндии около десятой части её территории, в том числе Карелии.</translation>
    </message>
    <message>
        <source>Fearing a new Soviet attack, Finland let German troops pass through its territory from the autumn of 1940.</source>
        <translation>Опасаясь нового советского нападения, с осени 1940 года Финляндия пропускала через свою территорию немецкие войска.</translation>
    </message>
    <message>
        <source>In June 1941 Finland joined the war against the USSR, which the Finns called the Continuation War.</source>
        <translation>В июне 1941 года Финляндия вступила в войну против СССР, которую финны назвали «войной-продолжением».</translation>
    </message>
    <message>
        <source>The USS Bunker Hill was hit by two Kamikazes within 30 seconds.</source>
        <translation>В авианосец «Банкер Хилл» за 30 секунд врезались два камикадзе.</translation>
    </message>
    <message>
        <source>The attack off Okinawa on May 11, 1945 left nearly 400 of her crew dead or missing.</source>
        <translation>После атаки у Окинавы 11 мая 1945 года почти 400 членов его экипажа погибли или пропали без вести.</translation>
    </message>
    <message>
        <source>By late 1944 Japan had lost most of its experienced pilots and many of its carriers.</source>
        <translation>К концу 1944 года Япония потеряла большинство опытных лётчиков и многие авианосцы.</translation>
    </message>
    <message>
        <source>Vice Admiral Takijiro Onishi then called for pilots to crash-dive their bomb-laden aircraft into American ships.</source>
        <translation>Тогда вице-адмирал Такидзиро Ониси призвал лётчиков направлять нагруженные бомбами самолёты в пике прямо на американские корабли.</translation>
    </message>
    <message>
        <source>The first organised Kamikaze attacks struck the US fleet off the Philippines in October 1944.</source>
        <translation>Первые организованные атаки камикадзе обрушились на американский флот у Филиппин в октябре 1944 года.</translation>
    </message>
    <message>
        <source>By the end of the war Kamikaze aircraft had sunk more than thirty Allied ships and damaged hundreds more.</source>
        <translation>К концу войны самолёты камикадзе потопили более тридцати кораблей союзников и повредили ещё сотни.</translation>
    </message>
    <message>
        <source>Several thousand Japanese airmen died in these attacks.</source>
        <translation>В этих атаках погибли несколько тысяч японских лётчиков.</translation>
    </message>
    <message>
        <source>German troops parade through Warsaw, Poland, September of 1939.</source>
        <translation>Немецкие войска на параде в Варшаве, Польша, сентябрь 1939 года.</translation>
    </message>
    <message>
        <source>St. Paul&apos;s Cathedral stands out amidst flames and smoke of surrounding buildings.</source>
        <translation>Собор Святого Павла среди огня и дыма горящих вокруг зданий.</translation>
    </message>
    <message>
        <source>From September 7, 1940, German bombers attacked London on 57 nights in a row.</source>
        <translation>С 7 сентября 1940 года немецкие бомбардировщики 57 ночей подряд бомбили Лондон.</translation>
    </message>
    <message>
        <source>The Blitz against London and other British cities lasted until May 1941 and killed more than 40,000 civilians.</source>
        <translation>Блиц против Лондона и других британских городов продолжался до мая 1941 года и унёс жизни более 40 000 мирных жителей.</translation>
    </message>
    <message>
        <source>Firefighters and volunteers saved St. Paul&apos;s, which became a symbol of the city&apos;s endurance.</source>
        <translation>Пожарные и добровольцы спасли собор Святого Павла, ставший символом стойкости города.</translation>
    </message>
    <message>
        <source>German troops advance into southern Russia.</source>
        <translation>Немецкие войска наступают на юге России.</translation>
    </message>
    <message>
        <source>On August 23, 1939, Germany and the Soviet Union signed a pact of non-aggression and secretly divided Eastern Europe between them.</source>
        <translation>23 августа 1939 года Германия и Советский Союз подписали пакт о ненападении и тайно разделили между собой Восточную Европу.</translation>
    </message>
    <message>
        <source>For almost two years the Soviet Union supplied Germany with grain and oil.</source>
        <translation>Почти два года Советский Союз поставлял Германии зерно и нефть.</translation>
    </message>
    <message>
        <source>On June 22, 1941, Germany and its allies invaded the Soviet Union on a front from the Baltic to the Black Sea.</source>
        <translation>22 июня 1941 года Германия и её союзники вторглись в Советский Союз на фронте от Балтийского до Чёрного моря.</translation>
    </message>
    <message>
        <source>In the summer of 1942 the German armies drove deep into southern Russia, towards Stalingrad and the Caucasus.</source>
        <translation>Летом 1942 года немецкие армии глубоко продвинулись на юг России, к Сталинграду и Кавказу.</translation>
    </message>
    <message>
        <source>Obviously, this event has no historical counterpart.</source>
        <translation>Разумеется, у этого события нет исторического прообраза.</translation>
    </message>
    <message>
        <source>Joseph Stalin ruled the Soviet Union as a dictator from the late 1920s until his death in 1953.</source>
        <translation>Иосиф Сталин единолично правил Советским Союзом с конца 1920-х годов до своей смерти в 1953 году.</translation>
    </message>
    <message>
        <source>His purges of the 1930s sent millions to prison camps and removed most of the Red Army&apos;s senior officers.</source>
        <translation>Его чистки 1930-х годов отправили миллионы людей в лагеря и уничтожили большую часть высшего командного состава Красной армии.</translation>
    </message>
    <message>
        <source>No opposition survived that could have challenged him during the war.</source>
        <translation>Не осталось оппозиции, которая могла бы бросить ему вызов во время войны.</translation>
    </message>
    <message>
        <source>An atomic test blast in the western United States.</source>
        <translation>Испытательный атомный взрыв на западе США.</translation>
    </message>
    <message>
        <source>A German Messerschmitt Bf-110 twin-engine fighter.</source>
        <translation>Немецкий двухмоторный истребитель Messerschmitt Bf 110.</translation>
    </message>
    <message>
        <source>Ju 87 Stuka dive bombers were the backbone of the German blitzkrieg against Poland, France, and the USSR.</source>
        <translation>Пикирующие бомбардировщики Ju 87 «Штука» были основой немецкого блицкрига против Польши, Франции и СССР.</translation>
    </message>
    <message>
        <source>The Stuka was built by the Junkers aircraft company of Dessau.</source>
        <translation>«Штуку» строила авиационная компания «Юнкерс» из Дессау.</translation>
    </message>
    <message>
        <source>After the Nazi government forced out its founder, Hugo Junkers, the company was run by the state-appointed manager Heinrich Koppenberg and grew into one of Germany&apos;s largest aircraft makers.</source>
        <translation>После того как нацистское правительство отстранило её основателя Хуго Юнкерса, компанией руководил назначенный государством директор Генрих Коппенберг, и она выросла в одного из крупнейших авиапроизводителей Германии.</translation>
    </message>
    <message>
        <source>The V2 was 46 feet long and 5 feet in diameter.</source>
        <translation>Ракета Фау-2 имела длину 14 метров и диаметр 1,5 метра.</translation>
    </message>
    <message>
        <source>It carried a warhead of about one ton and came down faster than sound, so that there was no warning and no defense.</source>
        <translation>Она несла боевую часть массой около тонны и падала быстрее звука, так что не было ни предупреждения, ни защиты.</translation>
    </message>
    <message>
        <source>More than 3,000 V2s were fired from September 1944, chiefly at London and Antwerp.</source>
        <translation>С сентября 1944 года было выпущено более 3000 ракет Фау-2, главным образом по Лондону и Антверпену.</translation>
    </message>
    <message>
        <source>German engineers had also drawn up plans for a two-stage rocket, the A9/A10, meant to reach America.</source>
        <translation>Немецкие инженеры разработали и проект двухступенчатой ракеты A9/A10, которая должна была долететь до Америки.</translation>
    </message>
    <message>
        <source>After the war Wernher von Braun and many of his team went to the United States, others to the Soviet Union.</source>
        <translation>После войны Вернер фон Браун и многие из его сотрудников уехали в США, другие — в Советский Союз.</translation>
    </message>
    <message>
        <source>Their work led to the first intercontinental missiles and the rockets of the space age.</source>
        <translation>Их работа привела к первым межконтинентальным ракетам и ракетам космической эры.</translation>
    </message>
    <message>
        <source>A German type XXI submarine U-2534.</source>
        <translation>Немецкая подводная лодка U-2534 типа XXI.</translation>
    </message>
    <message>
        <source>Germany began the war with fewer than 60 U-boats.</source>
        <translation>Германия начала войну, имея менее 60 подводных лодок.</translation>
    </message>
    <message>
        <source>It built well over a thousand more during the war, and most of them were lost.</source>
        <translation>За войну она построила ещё гораздо больше тысячи, и большинство из них погибло.</translation>
    </message>
    <message>
        <source>The type XXI, designed to stay submerged for long periods, came too late to go to sea in numbers.</source>
        <translation>Лодки типа XXI, созданные для долгого подводного плавания, появились слишком поздно, чтобы выйти в море в большом числе.</translation>
    </message>
    <message>
        <source>Yugoslav troops surrender to German forces.</source>
        <translation>Югославские войска сдаются немцам.</translation>
    </message>
    <message>
        <source>Under heavy German pressure, Yugoslavia joined the Axis on March 25, 1941.</source>
        <translation>Под сильным давлением Германии Югославия 25 марта 1941 года присоединилась к странам Оси.</translation>
    </message>
    <message>
        <source>Two days later officers in Belgrade overthrew the government of Prince Paul, and crowds cheered the break with the Axis.</source>
        <translation>Через два дня офицеры в Белграде свергли правительство принца Павла, и толпы приветствовали разрыв с Осью.</translation>
    </message>
    <message>
        <source>Hitler ordered the country crushed, and Axis forces invaded on April 6, 1941.</source>
        <translation>Гитлер приказал сокрушить страну, и 6 апреля 1941 года войска Оси вторглись в неё.</translation>
    </message>
    <message>
        <source>The Yugoslav army surrendered on April 17, and the country was divided among the Axis powers.</source>
        <translation>17 апреля югославская армия капитулировала, и страну разделили между державами Оси.</translation>
    </message>
    <message>
        <source>Benito Mussolini addresses a crowd.</source>
        <translation>Бенито Муссолини выступает перед толпой.</translation>
    </message>
    <message>
        <source>After the Allied landings in Sicily, the Fascist Grand Council turned against Mussolini, and on July 25, 1943 the King had him arrested.</source>
        <translation>После высадки союзников на Сицилии Большой фашистский совет выступил против Муссолини, и 25 июля 1943 года король приказал его арестовать.</translation>
    </message>
    <message>
        <source>In September 1943 German commandos freed him from a mountain hotel on the Gran Sasso.</source>
        <translation>В сентябре 1943 года немецкие диверсанты освободили его из горного отеля на Гран-Сассо.</translation>
    </message>
    <message>
        <source>He then led a German-backed puppet state in northern Italy.</source>
        <translation>После этого он возглавил марионеточное государство на севере Италии, опиравшееся на Германию.</translation>
    </message>
    <message>
        <source>In April 1945 Italian partisans captured him near Lake Como and shot him.</source>
        <translation>В апреле 1945 года итальянские партизаны схватили его у озера Комо и расстреляли.</translation>
    </message>
    <message>
        <source>B-17 Flying Fortresses on a bombing mission over a German city.</source>
        <translation>«Летающие крепости» B-17 бомбят немецкий город.</translation>
    </message>
    <message>
        <source>The B-17 was famous for bringing its crews home despite heavy battle damage.</source>
        <translation>B-17 славился тем, что возвращал экипажи домой даже с тяжёлыми боевыми повреждениями.</translation>
    </message>
    <message>
        <source>Boeing, Douglas and Lockheed-Vega built 12,731 of them.</source>
        <translation>Компании Boeing, Douglas и Lockheed-Vega построили 12 731 такой самолёт.</translation>
    </message>
    <message>
        <source>Adolf Hitler at a party rally.</source>
        <translation>Адольф Гитлер на партийном съезде.</translation>
    </message>
    <message>
        <source>In the elections of July 1932 the Nazi party became the largest party in the German parliament.</source>
        <translation>На выборах в июле 1932 года нацистская партия стала крупнейшей в германском парламенте.</translation>
    </message>
    <message>
        <source>On January 30, 1933, President Hindenburg appointed Hitler chancellor, and within months every other party was banned.</source>
        <translation>30 января 1933 года президент Гинденбург назначил Гитлера рейхсканцлером, и за несколько месяцев все остальные партии были запрещены.</translation>
    </message>
    <message>
        <source>When Hindenburg died in August 1934, Hitler took the powers of the president as well and became the sole ruler of Germany.</source>
        <translation>Когда в августе 1934 года Гинденбург умер, Гитлер принял и полномочия президента и стал единоличным правителем Германии.</translation>
    </message>
    <message>
        <source>French resistance fighters gather after the liberation of France.</source>
        <translation>Бойцы французского Сопротивления после освобождения Франции.</translation>
    </message>
    <message>
        <source>The Maquis were bands of resistance fighters who hid in the forests and mountains of France.</source>
        <translation>Маки — отряды бойцов Сопротивления, скрывавшиеся в лесах и горах Франции.</translation>
    </message>
    <message>
        <source>Many of them were young men avoiding forced labour in Germany.</source>
        <translation>Многие из них были молодыми людьми, уклонявшимися от принудительных работ в Германии.</translation>
    </message>
    <message>
        <source>Armed with weapons dropped by Allied aircraft, they sabotaged railways and attacked German troops.</source>
        <translation>Вооружённые оружием, сброшенным самолётами союзников, они устраивали диверсии на железных дорогах и нападали на немецкие войска.</translation>
    </message>
    <message>
        <source>In June 1944 their attacks delayed German reinforcements on their way to Normandy.</source>
        <translation>В июне 1944 года их нападения задержали немецкие подкрепления, шедшие в Нормандию.</translation>
    </message>
    <message>
        <source>Vichy French troops march alongside their British captors in Syria, 1941.</source>
        <translation>Войска Виши идут рядом с взявшими их в плен британцами, Сирия, 1941 год.</translation>
    </message>
    <message>
        <source>Joseph Stalin with his foreign commissar, Vyacheslav Molotov.</source>
        <translation>Иосиф Сталин с наркомом иностранных дел Вячеславом Молотовым.</translation>
    </message>
    <message>
        <source>It was Molotov who told the Soviet people of the German invasion by radio on June 22, 1941.</source>
        <translation>Именно Молотов 22 июня 1941 года объявил советским людям по радио о нападении Германии.</translation>
    </message>
    <message>
        <source>Stalin himself spoke to the nation on July 3, 1941, calling for a patriotic war in which nothing was to be left to the enemy.</source>
        <translation>Сам Сталин выступил перед народом 3 июля 1941 года и призвал к отечественной войне, в которой врагу нельзя оставлять ничего.</translation>
    </message>
    <message>
        <source>His broadcasts appealed to Russian patriotism and history rather than to communist doctrine.</source>
        <translation>Его выступления взывали скорее к русскому патриотизму и истории, чем к коммунистическому учению.</translation>
    </message>
    <message>
        <source>Italian forces struggle against the severe winter of Russia.</source>
        <translation>Итальянские войска борются с суровой русской зимой.</translation>
    </message>
    <message>
        <source>In the winter of 1942-43 temperatures on the Don and the Volga often fell below minus thirty degrees.</source>
        <translation>Зимой 1942–43 годов на Дону и Волге температура часто опускалась ниже минус тридцати градусов.</translation>
    </message>
    <message>
        <source>The Volga froze at Stalingrad, and Soviet trucks crossed the ice to supply the city&apos;s defenders.</source>
        <translation>Волга у Сталинграда замёрзла, и советские грузовики шли по льду, снабжая защитников города.</translation>
    </message>
    <message>
        <source>Sensitive German radio transmissions during the war were coded with the aid of the Enigma machine.</source>
        <translation>Секретные немецкие радиосообщения во время войны шифровались с помощью машины «Энигма».</translation>
    </message>
    <message>
        <source>Its rotating wheels scrambled every letter anew, and the Germans believed its code could not be broken.</source>
        <translation>Её вращающиеся роторы заново шифровали каждую букву, и немцы считали её шифр невзламываемым.</translation>
    </message>
    <message>
        <source>Polish mathematicians first read Enigma messages in the 1930s and shared their work with Britain and France in 1939.</source>
        <translation>Польские математики первыми прочли сообщения «Энигмы» в 1930-х годах и в 1939 году передали свои результаты Великобритании и Франции.</translation>
    </message>
    <message>
        <source>In May 1941 the Royal Navy captured the submarine U-110 together with its Enigma machine and code books.</source>
        <translation>В мае 1941 года Королевский флот захватил подлодку U-110 вместе с её «Энигмой» и шифровальными книгами.</translation>
    </message>
    <message>
        <source>In June 1944 the US Navy captured U-505 off West Africa with her Enigma and codes on board.</source>
        <translation>В июне 1944 года ВМС США захватили у Западной Африки U-505 с «Энигмой» и шифрами на борту.</translation>
    </message>
    <message>
        <source>In the Pacific, American codebreakers read Japanese naval signals, which led to the victory at Midway.</source>
        <translation>На Тихом океане американские дешифровщики читали японские военно-морские сообщения, что привело к победе у Мидуэя.</translation>
    </message>
</context>
<context>
    <name>EventTexts</name>
    <message>
        <source>The German occupation of France sends shock waves throughout the world.</source>
        <translation>Немецкая оккупация Франции потрясает весь мир.</translation>
    </message>
    <message>
        <source>German troops march through the streets of Paris, as citizens look on apprehensively.</source>
        <translation>Немецкие войска маршируют по улицам Парижа, горожане смотрят на них с тревогой.</translation>
    </message>
    <message>
        <source>Greenland becomes a protectorate of the United States.</source>
        <translation>Гренландия становится протекторатом США.</translation>
    </message>
    <message>
        <source>The government-in-exile of occupied Denmark is now based on the island.</source>
        <translation>Теперь на острове находится правительство оккупированной Дании в изгнании.</translation>
    </message>
    <message>
        <source>The US promises to keep Greenland out of German hands as long as Denmark is occupied.</source>
        <translation>США обещают не допустить Гренландию в руки Германии, пока Дания оккупирована.</translation>
    </message>
    <message>
        <source>The United Kingdom assumes control of Iceland.</source>
        <translation>Великобритания берёт Исландию под свой контроль.</translation>
    </message>
    <message>
        <source>Because of the strategic location of the island-nation, Great Britain does not want Iceland to fall into the Axis&apos; hands.</source>
        <translation>Из-за стратегического положения островного государства Великобритания не хочет, чтобы Исландия попала в руки стран Оси.</translation>
    </message>
    <message>
        <source>Iraq becomes an Axis minor ally after a successful pro-Axis coup there.</source>
        <translation>После удачного переворота сторонников Оси Ирак становится младшим союзником стран Оси.</translation>
    </message>
    <message>
        <source>After the fall of France, Spain signs a pact with Italy, and becomes an Axis ally.</source>
        <translation>После падения Франции Испания заключает пакт с Италией и становится союзником стран Оси.</translation>
    </message>
    <message>
        <source>Finland proclaims an alliance with Germany.</source>
        <translation>Финляндия объявляет о союзе с Германией.</translation>
    </message>
    <message>
        <source>Norway and Sweden adopt a policy of non-interference, and the whole Scandinavian peninsula comes under German control.</source>
        <translation>Норвегия и Швеция придерживаются политики невмешательства, и весь Скандинавский полуостров переходит под контроль Германии.</translation>
    </message>
    <message>
        <source>The Japanese begin a campaign of suicide air attacks known as Kamikaze.</source>
        <translation>Японцы начинают самоубийственные воздушные атаки, известные как камикадзе.</translation>
    </message>
    <message>
        <source>Japanese fighters that kamikaze are destroyed, but have double attack strength, and a greater chance of destroying enemy Battleships and Carriers.</source>
        <translation>Японские истребители-камикадзе гибнут, но имеют двойную силу атаки и больше шансов уничтожить вражеские линкоры и авианосцы.</translation>
    </message>
    <message>
        <source>Tensions are high in Eastern Europe.</source>
        <translation>В Восточной Европе нарастает напряжённость.</translation>
    </message>
    <message>
        <source>The German military machine, slowly re-built after Germany&apos;s defeat in World War I, and recently honed in the Spanish Civil War, is on the move.</source>
        <translation>Немецкая военная машина, постепенно восстановленная после поражения Германии в Первой мировой войне и недавно отточенная в Гражданской войне в Испании, приходит в движение.</translation>
    </message>
    <message>
        <source>On the other side of the World, the Japanese have made their imperialistic designs known.</source>
        <translation>На другом конце света японцы открыто заявили о своих имперских замыслах.</translation>
    </message>
    <message>
        <source>The stage is set for the greatest conflict known to man.</source>
        <translation>Всё готово к величайшей войне в истории человечества.</translation>
    </message>
    <message>
        <source>British morale sinks to an all-time low after severe Axis bombing in London.</source>
        <translation>После жестоких бомбардировок Лондона странами Оси боевой дух британцев падает как никогда низко.</translation>
    </message>
    <message>
        <source>As a result, the cost of all units is doubled this turn.</source>
        <translation>Поэтому в этом раунде стоимость всех войск удваивается.</translation>
    </message>
    <message>
        <source>After the Axis attack on the Soviet Union, Joseph Stalin proclaims the beginning of the &quot;Great Patriotic War&quot;.</source>
        <translation>После нападения стран Оси на Советский Союз Иосиф Сталин провозглашает начало «Великой Отечественной войны».</translation>
    </message>
    <message>
        <source>This causes a surge in worker productivity, resulting in a reduction in unit cost of 50% for this turn.</source>
        <translation>Производительность труда резко растёт, и в этом раунде стоимость войск снижается на 50 %.</translation>
    </message>
    <message>
        <source>A democratic revolution sweeps through the Soviet Union.</source>
        <translation>По Советскому Союзу прокатывается демократическая революция.</translation>
    </message>
    <message>
        <source>Joseph Stalin is assassinated during the coup.</source>
        <translation>Во время переворота Иосиф Сталин убит.</translation>
    </message>
    <message>
        <source>As a result, skyrocketing inflation triples cost of units this turn.</source>
        <translation>Поэтому из-за стремительной инфляции в этом раунде стоимость войск утраивается.</translation>
    </message>
    <message>
        <source>Additionally, the USSR is no longer allowed to attack neutral countries.</source>
        <translation>Кроме того, СССР больше не может нападать на нейтральные страны.</translation>
    </message>
    <message>
        <source> has discovered the secret of atomic power.</source>
        <extracomment>piece of an older sentence (whole: NewTurnEvents, &quot;%1 has discovered the secret of atomic power.&quot;); keep its blanks</extracomment>
        <translation>: раскрыт секрет атомной энергии.</translation>
    </message>
    <message>
        <source>Atomic bombs may now be used in strategic bombing runs.</source>
        <translation>Теперь в стратегических бомбардировках можно применять атомные бомбы.</translation>
    </message>
    <message>
        <source>German aviation innovation leads to improvements in fighter performance.</source>
        <translation>Немецкие новинки в авиации улучшают характеристики истребителей.</translation>
    </message>
    <message>
        <source>German fighter attack and defense strength is increased by 10, and movement is increased by 1.</source>
        <translation>Сила атаки и обороны немецких истребителей возрастает на 10, а дальность хода — на 1.</translation>
    </message>
    <message>
        <source>Advances in German aviation technology lead to improved bomber range.</source>
        <translation>Успехи немецкой авиационной техники увеличивают дальность бомбардировщиков.</translation>
    </message>
    <message>
        <source>German bombers movement rate is increased by 1.</source>
        <translation>Дальность хода немецких бомбардировщиков возрастает на 1.</translation>
    </message>
    <message>
        <source>The German rocket program results in the development of the V2 rocket.</source>
        <translation>Немецкая ракетная программа приводит к созданию ракеты Фау-2.</translation>
    </message>
    <message>
        <source>England and France will receive 1-6 points of bombing damage each turn.</source>
        <translation>Англия и Франция каждый раунд получают от 1 до 6 очков ущерба от бомбардировок.</translation>
    </message>
    <message>
        <source>Axis anti-convoy operations are stepped up.</source>
        <translation>Страны Оси усиливают действия против конвоев.</translation>
    </message>
    <message>
        <source>Blockading effects are doubled this turn.</source>
        <translation>В этом раунде действие блокады удваивается.</translation>
    </message>
    <message>
        <source>In response to severe political pressure, and after viewing the fall of France, the Balkan states surrender to Germany.</source>
        <translation>Под сильным политическим давлением и после падения Франции балканские государства покоряются Германии.</translation>
    </message>
    <message>
        <source>An internal coup in Yugoslavia leads to the installation of a Soviet puppet government.</source>
        <translation>Переворот в Югославии приводит к власти марионеточное просоветское правительство.</translation>
    </message>
    <message>
        <source>The Balkans fall under the control of the USSR.</source>
        <translation>Балканы переходят под контроль СССР.</translation>
    </message>
    <message>
        <source>Benito Mussolini meets less Royalist opposition, and Italy gains a one time bonus of 25 resources.</source>
        <translation>Бенито Муссолини встречает меньше сопротивления монархистов, и Италия единовременно получает 25 ресурсов.</translation>
    </message>
    <message>
        <source>Allied bombers concentrate more on Axis industries and do double damage this turn.</source>
        <translation>Бомбардировщики союзников сосредотачиваются на промышленности стран Оси и в этом раунде наносят двойной ущерб.</translation>
    </message>
    <message>
        <source>Adolf Hitler imposes double shifts on all factory workers.</source>
        <translation>Адольф Гитлер вводит двойные смены для всех рабочих заводов.</translation>
    </message>
    <message>
        <source>Germany gains a 30 point resource bonus this turn.</source>
        <translation>В этом раунде Германия получает 30 дополнительных ресурсов.</translation>
    </message>
    <message>
        <source>An economic boom sweeps through liberated France.</source>
        <translation>В освобождённой Франции начинается экономический подъём.</translation>
    </message>
    <message>
        <source>France receives a 30 point resource bonus.</source>
        <translation>Франция получает 30 дополнительных ресурсов.</translation>
    </message>
    <message>
        <source>Resistance fighters smuggle out French gold reserves.</source>
        <translation>Бойцы Сопротивления тайно вывозят золотой запас Франции.</translation>
    </message>
    <message>
        <source>Production at French colonies is doubled this turn.</source>
        <translation>В этом раунде производство во французских колониях удваивается.</translation>
    </message>
    <message>
        <source>Joseph Stalin broadcasts the first of many patriotic messages.</source>
        <translation>Иосиф Сталин выступает по радио с первым из многих патриотических обращений.</translation>
    </message>
    <message>
        <source>He calls for all citizens to defend &quot;holy Russia&quot; against aggression.</source>
        <translation>Он призывает всех граждан защитить «святую Русь» от агрессора.</translation>
    </message>
    <message>
        <source>Public fervor is ignited, resulting in a bonus of 40 resources to the USSR this turn.</source>
        <translation>Народный подъём приносит СССР в этом раунде 40 дополнительных ресурсов.</translation>
    </message>
    <message>
        <source>Severe Russian winter imposes a 50% penalty on all attacks against zones originally owned by the USSR.</source>
        <translation>Суровая русская зима ослабляет на 50 % все атаки на зоны, изначально принадлежавшие СССР.</translation>
    </message>
    <message>
        <source>The US has broken the the Japanese and German codes!</source>
        <translation>США взломали японские и немецкие шифры!</translation>
    </message>
    <message>
        <source>Since they now know what to expect, they are able to out-maneuver their opponents.</source>
        <translation>Зная, чего ожидать, они могут переиграть противника в манёврах.</translation>
    </message>
    <message>
        <source>The United States receives a +10 advantage in naval battles.</source>
        <translation>США получают преимущество +10 в морских сражениях.</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Enter Team Name for Allies:</source>
        <comment>asks for the alliance&apos;s name</comment>
        <translation>Название команды союзников:</translation>
    </message>
    <message>
        <source>Enter Team Name for Axis:</source>
        <comment>asks for the alliance&apos;s name</comment>
        <translation>Название команды стран Оси:</translation>
    </message>
    <message>
        <source>Top 10 Alliance Score: %1</source>
        <comment>an alliance&apos;s new high score: %1 the score</comment>
        <translation>В десятке лучших результатов коалиций: %1</translation>
    </message>
    <message>
        <source>Hi Score %1: %2</source>
        <comment>a nation&apos;s new best: %1 the nation, %2 the score</comment>
        <translation>Рекорд державы (%1): %2</translation>
    </message>
    <message>
        <source>Enter Name of Player for %1</source>
        <comment>%1: the nation</comment>
        <translation>Имя игрока (%1):</translation>
    </message>
</context>
<context>
    <name>IowaFacts</name>
    <message>
        <source>The Iowa-class battleships were the last battleships built for the United States Navy.</source>
        <translation>Линкоры типа «Айова» были последними линкорами, построенными для ВМС США.</translation>
    </message>
    <message>
        <source>Four were completed: Iowa, New Jersey, Missouri and Wisconsin, all commissioned between 1943 and 1944.</source>
        <translation>Достроили четыре: «Айова», «Нью-Джерси», «Миссури» и «Висконсин», все вошли в строй в 1943–1944 годах.</translation>
    </message>
    <message>
        <source>Each ship was 887 feet long and displaced about 45,000 tons.</source>
        <translation>Каждый корабль имел длину 270 метров и водоизмещение около 45 000 тонн.</translation>
    </message>
    <message>
        <source>Nine 16-inch guns in three turrets could strike targets more than 20 miles away.</source>
        <translation>Девять 406-мм орудий в трёх башнях поражали цели на расстоянии более 32 километров.</translation>
    </message>
    <message>
        <source>A top speed of about 33 knots let them keep pace with the fast carriers they escorted.</source>
        <translation>Скорость около 33 узлов позволяла им не отставать от быстроходных авианосцев, которые они сопровождали.</translation>
    </message>
    <message>
        <source>On September 2, 1945, Japan signed its surrender on the deck of the USS Missouri in Tokyo Bay.</source>
        <translation>2 сентября 1945 года Япония подписала капитуляцию на борту линкора «Миссури» в Токийском заливе.</translation>
    </message>
    <message>
        <source>The class was called back to service in Korea, Vietnam and the Gulf War of 1991.</source>
        <translation>Корабли этого типа снова призывались на службу в Корее, Вьетнаме и в войне в Персидском заливе 1991 года.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Human</source>
        <extracomment>New Game Options: the nation is played by a person</extracomment>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>New Game Options: the nation is played by the computer</extracomment>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>США</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Великобритания</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франция</translation>
    </message>
    <message>
        <source>USSR</source>
        <translation>СССР</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Италия</translation>
    </message>
    <message>
        <source>No Resources</source>
        <translation>Нет ресурсов</translation>
    </message>
    <message>
        <source>Resources</source>
        <extracomment>the resources a nation spends; also the last word of a price (&quot;... for 20 Resources&quot;)</extracomment>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>the command that moves the units of the selected zone</extracomment>
        <translation>Передвижение</translation>
    </message>
    <message>
        <source>Please select a Zone that contains Units that you own.</source>
        <translation>Выберите зону, в которой есть ваши войска.</translation>
    </message>
    <message>
        <source>Infantry</source>
        <translation>Пехота</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Танки</translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation>Истребители</translation>
    </message>
    <message>
        <source>Bomber</source>
        <translation>Бомбардировщики</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Транспорты</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Авианосцы</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Эсминцы</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Подлодки</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Линкоры</translation>
    </message>
    <message>
        <source>End Your Turn Now?</source>
        <extracomment>the current nation&apos;s turn, not the game turn of all seven nations</extracomment>
        <translation>Завершить ход?</translation>
    </message>
    <message>
        <source>Turn On</source>
        <extracomment>piece of a System Functions button, before &quot;So&amp;und&quot; or &quot;&amp;Music&quot;; the whole captions are in SystemFunctions</extracomment>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <extracomment>piece of a System Functions button, before &quot;So&amp;und&quot; or &quot;&amp;Music&quot;; the whole captions are in SystemFunctions</extracomment>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <extracomment>the sound effects (not the music); keep one &amp; for its key</extracomment>
        <translation>&amp;Звуки</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>keep one &amp; for its key</extracomment>
        <translation>&amp;Музыка</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Вы действительно хотите выйти из игры?</translation>
    </message>
    <message>
        <source>Do you want to save the game in progress?</source>
        <translation>Сохранить текущую игру?</translation>
    </message>
    <message>
        <source>Waiting for </source>
        <extracomment>piece of an older sentence (whole: NetworkWaiting, &quot;Waiting for %1...&quot;); keep its blanks</extracomment>
        <translation>Ожидание: </translation>
    </message>
    <message>
        <source>Build a Factory</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build a Factory for %n Resources&quot;); keep its blanks</extracomment>
        <translation>Построить завод</translation>
    </message>
    <message>
        <source>Build an AA-Gun</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build an AA-Gun for %n Resources&quot;); keep its blanks</extracomment>
        <translation>Построить зенитную батарею</translation>
    </message>
    <message>
        <source>Build an Airfield</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build an Airfield for %n Resources&quot;); keep its blanks</extracomment>
        <translation>Построить аэродром</translation>
    </message>
    <message>
        <source>for</source>
        <extracomment>piece of an older sentence (whole: BuildInstallation, &quot;Build a Factory for %n Resources&quot;); keep its blanks</extracomment>
        <translation>за</translation>
    </message>
    <message>
        <source>Production Point Damage!</source>
        <extracomment>piece of an older sentence (whole: StrategicBombing, &quot;%n Production Point Damage!&quot;); keep its blanks</extracomment>
        <translation>Ущерб производству!</translation>
    </message>
    <message>
        <source>No Production Damage was dealt.</source>
        <translation>Производству не нанесено ущерба.</translation>
    </message>
    <message>
        <source>Factory Destroyed!</source>
        <translation>Завод уничтожен!</translation>
    </message>
    <message>
        <source>AA Gun Destroyed!</source>
        <translation>Зенитная батарея уничтожена!</translation>
    </message>
    <message>
        <source>Airfield Destroyed!</source>
        <translation>Аэродром уничтожен!</translation>
    </message>
    <message>
        <source>Strategic Bombing Results</source>
        <translation>Итоги стратегической бомбардировки</translation>
    </message>
    <message>
        <source>Destroyed by AA Fire!</source>
        <translation>Сбиты огнём ПВО!</translation>
    </message>
    <message>
        <source>AA Fire</source>
        <extracomment>anti-aircraft fire</extracomment>
        <translation>Огонь ПВО</translation>
    </message>
    <message>
        <source>Some Air Units are not on Airfields or Carriers and will be lost.  Continue anyway?</source>
        <translation>Часть авиации находится не на аэродромах и не на авианосцах и будет потеряна.  Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Ranking on Turn</source>
        <extracomment>piece of an older sentence (whole: Scores, &quot;Ranking on Turn %1&quot;); keep its blanks</extracomment>
        <translation>Положение в раунде</translation>
    </message>
    <message>
        <source>Spring</source>
        <extracomment>the season</extracomment>
        <translation>весна</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>лето</translation>
    </message>
    <message>
        <source>Fall</source>
        <extracomment>the season (autumn)</extracomment>
        <translation>осень</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>зима</translation>
    </message>
    <message>
        <source>Turn</source>
        <extracomment>a game turn of all seven nations; piece of an older sentence (whole: Calendar, &quot;Turn %1, %2 %3&quot;)</extracomment>
        <translation>Раунд</translation>
    </message>
    <message>
        <source>Germany:  Do you want to impose a Vichy government in France?  Doing so will grant you half of any Resources produced at French zones, as long as you hold France, but will reduce the Axis&apos; final score should they win.</source>
        <translation>Германия:  Установить во Франции режим Виши?  Пока вы удерживаете Францию, вы будете получать половину ресурсов, производимых во французских зонах, но в случае победы стран Оси их итоговый счёт снизится.</translation>
    </message>
    <message>
        <source>Shore Bombardment had no effect!</source>
        <translation>Обстрел с моря не дал результата!</translation>
    </message>
    <message>
        <source>eliminated by Shore Bombardment!</source>
        <translation>уничтожены обстрелом с моря!</translation>
    </message>
    <message>
        <source> Computer Player is Acting ...</source>
        <extracomment>piece of an older sentence (whole: ComputerPlayer); keep its blanks</extracomment>
        <translation> компьютерный игрок делает ход…</translation>
    </message>
    <message>
        <source> forces attack </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 forces attack %2!&quot;); keep its blanks</extracomment>
        <translation> войска атакуют: </translation>
    </message>
    <message>
        <source>US</source>
        <extracomment>a nation&apos;s adjective before a noun (&quot;US forces&quot;); the forms for each noun are in Nations</extracomment>
        <translation>Американские</translation>
    </message>
    <message>
        <source>British</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Британские</translation>
    </message>
    <message>
        <source>French</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Французские</translation>
    </message>
    <message>
        <source>Soviet</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Советские</translation>
    </message>
    <message>
        <source>German</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Немецкие</translation>
    </message>
    <message>
        <source>Japanese</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Японские</translation>
    </message>
    <message>
        <source>Italian</source>
        <extracomment>a nation&apos;s adjective before a noun; the forms for each noun are in Nations</extracomment>
        <translation>Итальянские</translation>
    </message>
    <message>
        <source> forces have conquered </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 forces have conquered %2!&quot;); keep its blanks</extracomment>
        <translation> войска захватили: </translation>
    </message>
    <message>
        <source> Computer Player has Completed its Turn</source>
        <extracomment>piece of an older sentence (whole: ComputerPlayer); keep its blanks</extracomment>
        <translation> компьютерный игрок завершил ход</translation>
    </message>
    <message>
        <source> fleet engages enemy fleet near </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 fleet engages enemy fleet near %2!&quot;); keep its blanks</extracomment>
        <translation> флот вступает в бой с флотом противника у зоны </translation>
    </message>
    <message>
        <source> Bombers have bombed </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 Bombers have bombed %2!&quot;); keep its blanks</extracomment>
        <translation> бомбардировщики нанесли удар по зоне </translation>
    </message>
    <message>
        <source>&apos;s Value is reduced by </source>
        <extracomment>piece of an older sentence (whole: AtomicBomb, &quot;%1&apos;s Value is reduced by %2&quot;); keep its blanks</extracomment>
        <translation>: ценность снижена на </translation>
    </message>
    <message>
        <source>Do you want to continue playing this game even though a victor has been declared?</source>
        <translation>Победитель определён. Хотите продолжить эту игру?</translation>
    </message>
    <message>
        <source>The Allies have</source>
        <extracomment>piece of an older sentence (whole: Victory); keep its blanks</extracomment>
        <translation>Союзники</translation>
    </message>
    <message>
        <source>Axis has</source>
        <extracomment>piece of an older sentence (whole: Victory); keep its blanks</extracomment>
        <translation>Страны Оси</translation>
    </message>
    <message>
        <source> met their Victory Conditions!</source>
        <extracomment>piece of an older sentence (whole: Victory); keep its blanks</extracomment>
        <translation> выполнили условия победы!</translation>
    </message>
    <message>
        <source>Victory!</source>
        <translation>Победа!</translation>
    </message>
    <message>
        <source> air units engage enemy fleet near </source>
        <extracomment>piece of an older sentence (whole: ComputerLog, &quot;%1 air units engage enemy fleet near %2!&quot;); keep its blanks</extracomment>
        <translation> авиация атакует флот противника у зоны </translation>
    </message>
    <message>
        <source>Top 10 Alliance Score</source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Top 10 Alliance Score: %1&quot;); keep its blanks</extracomment>
        <translation>Десятка лучших результатов коалиций</translation>
    </message>
    <message>
        <source>Enter Team Name for </source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Enter Team Name for Allies:&quot;); keep its blanks</extracomment>
        <translation>Название команды: </translation>
    </message>
    <message>
        <source>Hi Score </source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Hi Score %1: %2&quot;); keep its blanks</extracomment>
        <translation>Рекорд: </translation>
    </message>
    <message>
        <source>Enter Name of Player for </source>
        <extracomment>piece of an older sentence (whole: HighScores, &quot;Enter Name of Player for %1&quot;); keep its blanks</extracomment>
        <translation>Имя игрока: </translation>
    </message>
    <message>
        <source>Do you want to enter Free For All mode?</source>
        <extracomment>asked after a victory; in Free For All mode every nation fights for itself</extracomment>
        <translation>Перейти в режим «Каждый за себя»?</translation>
    </message>
    <message>
        <source>Please make at least one Player Human.</source>
        <translation>Хотя бы одной державой должен управлять человек.</translation>
    </message>
    <message>
        <source>You are only allowed to leave the network game while another player is taking their turn.</source>
        <translation>Выйти из сетевой игры можно, только пока ходит другой игрок.</translation>
    </message>
    <message>
        <source>You must select at least one Nation.</source>
        <translation>Выберите хотя бы одну державу.</translation>
    </message>
    <message>
        <source>You cannot select all Nations in a network game.</source>
        <translation>В сетевой игре нельзя выбрать все державы.</translation>
    </message>
    <message>
        <source>Your Nation does not support attacks on neutral powers.</source>
        <translation>Ваша держава не может нападать на нейтральные страны.</translation>
    </message>
    <message>
        <source>Could not locate setup file.</source>
        <translation>Файл расстановки не найден.</translation>
    </message>
    <message>
        <source>The war ends here: a saved game holds no game turn after this one.</source>
        <translation>Здесь война заканчивается: сохранённая игра не может вместить ни одного раунда после этого.</translation>
    </message>
</context>
<context>
    <name>Nations</name>
    <message>
        <source>US</source>
        <comment>the computer player</comment>
        <translation>Американский</translation>
    </message>
    <message>
        <source>British</source>
        <comment>the computer player</comment>
        <translation>Британский</translation>
    </message>
    <message>
        <source>French</source>
        <comment>the computer player</comment>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>the computer player</comment>
        <translation>Советский</translation>
    </message>
    <message>
        <source>German</source>
        <comment>the computer player</comment>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>the computer player</comment>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>the computer player</comment>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>US</source>
        <comment>forces</comment>
        <translation>Американские</translation>
    </message>
    <message>
        <source>British</source>
        <comment>forces</comment>
        <translation>Британские</translation>
    </message>
    <message>
        <source>French</source>
        <comment>forces</comment>
        <translation>Французские</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>forces</comment>
        <translation>Советские</translation>
    </message>
    <message>
        <source>German</source>
        <comment>forces</comment>
        <translation>Немецкие</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>forces</comment>
        <translation>Японские</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>forces</comment>
        <translation>Итальянские</translation>
    </message>
    <message>
        <source>US</source>
        <comment>fleet</comment>
        <translation>Американский</translation>
    </message>
    <message>
        <source>British</source>
        <comment>fleet</comment>
        <translation>Британский</translation>
    </message>
    <message>
        <source>French</source>
        <comment>fleet</comment>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>fleet</comment>
        <translation>Советский</translation>
    </message>
    <message>
        <source>German</source>
        <comment>fleet</comment>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>fleet</comment>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>fleet</comment>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>US</source>
        <comment>bombers</comment>
        <translation>Американские</translation>
    </message>
    <message>
        <source>British</source>
        <comment>bombers</comment>
        <translation>Британские</translation>
    </message>
    <message>
        <source>French</source>
        <comment>bombers</comment>
        <translation>Французские</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>bombers</comment>
        <translation>Советские</translation>
    </message>
    <message>
        <source>German</source>
        <comment>bombers</comment>
        <translation>Немецкие</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>bombers</comment>
        <translation>Японские</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>bombers</comment>
        <translation>Итальянские</translation>
    </message>
    <message>
        <source>US</source>
        <comment>air units</comment>
        <translation>Американская</translation>
    </message>
    <message>
        <source>British</source>
        <comment>air units</comment>
        <translation>Британская</translation>
    </message>
    <message>
        <source>French</source>
        <comment>air units</comment>
        <translation>Французская</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>air units</comment>
        <translation>Советская</translation>
    </message>
    <message>
        <source>German</source>
        <comment>air units</comment>
        <translation>Немецкая</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>air units</comment>
        <translation>Японская</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>air units</comment>
        <translation>Итальянская</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Select Network Save File</source>
        <translation>Выберите общий файл сетевой игры</translation>
    </message>
    <message>
        <source>Vexor (*.VXG)</source>
        <comment>file dialog filter: keep the pattern in brackets</comment>
        <translation>Сохранённые игры Vexor (*.VXG)</translation>
    </message>
    <message>
        <source>The game in %1 is still being set up. Waiting for it...</source>
        <comment>%1: the shared file&apos;s name</comment>
        <translation>Игра в файле %1 ещё настраивается. Ожидание…</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Join a Network Game</source>
        <translation>Присоединиться к сетевой игре</translation>
    </message>
</context>
<context>
    <name>NetworkWaiting</name>
    <message>
        <source>Waiting for %1...</source>
        <comment>%1: the nation to move</comment>
        <translation>Ожидание хода: %1…</translation>
    </message>
</context>
<context>
    <name>NewTurnEvents</name>
    <message>
        <source>%1 has discovered the secret of atomic power.</source>
        <comment>%1: the nation</comment>
        <translation>%1: раскрыт секрет атомной энергии.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>Ranking on Turn %1</source>
        <comment>the scores&apos; heading: %1 the number of the game turn</comment>
        <translation>Положение в раунде %1</translation>
    </message>
</context>
<context>
    <name>StrategicBombing</name>
    <message numerus="yes">
        <source>%n Production Point Damage!</source>
        <comment>bombing result: %n production points destroyed</comment>
        <translation>
            <numerusform>Уничтожено %n очко производства!</numerusform>
            <numerusform>Уничтожено %n очка производства!</numerusform>
            <numerusform>Уничтожено %n очков производства!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemFunctions</name>
    <message>
        <source>Turn On So&amp;und</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation>Включить &amp;звуки</translation>
    </message>
    <message>
        <source>Turn Off So&amp;und</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation>Выключить &amp;звуки</translation>
    </message>
    <message>
        <source>Turn On &amp;Music</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation>Включить &amp;музыку</translation>
    </message>
    <message>
        <source>Turn Off &amp;Music</source>
        <comment>a button; keep one &amp; for its key</comment>
        <translation>Выключить &amp;музыку</translation>
    </message>
</context>
<context>
    <name>TMapBoardAccessible</name>
    <message>
        <source>Held by %1.</source>
        <comment>a land zone&apos;s owner</comment>
        <translation>Принадлежит: %1.</translation>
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
        <translation>Нет войск.</translation>
    </message>
    <message>
        <source>Units: %1.</source>
        <comment>the units in a zone, by nation</comment>
        <translation>Войска: %1.</translation>
    </message>
</context>
<context>
    <name>TProfile</name>
    <message>
        <source>The profile %1 cannot be read; the default preferences apply.</source>
        <translation>Профиль %1 не удаётся прочитать; действуют настройки по умолчанию.</translation>
    </message>
</context>
<context>
    <name>TQtView</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>%1: %2 in %3</source>
        <comment>unit type, count, zone</comment>
        <translation>%1: %2 — %3</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Сохранить игру</translation>
    </message>
    <message>
        <source>Open a Saved Game</source>
        <translation>Открыть сохранённую игру</translation>
    </message>
</context>
<context>
    <name>UnitNotes</name>
    <message>
        <source>The Attack/Defense strength of Land Units is halved when they strike Air Units.</source>
        <translation>Сила атаки и обороны сухопутных войск против авиации уменьшается вдвое.</translation>
    </message>
    <message>
        <source>Two Infantry Units or one Armor Unit can be loaded onto a single Transport.</source>
        <translation>На один транспорт можно погрузить две единицы пехоты или один танк.</translation>
    </message>
    <message>
        <source>When engaged in battle, Land Units will always attack enemy Land Units before attacking Air Units.</source>
        <translation>В бою сухопутные войска всегда сначала атакуют сухопутные войска противника, а затем авиацию.</translation>
    </message>
    <message>
        <source>Fighters can attack Land, Air or Sea Units.</source>
        <translation>Истребители могут атаковать сухопутные войска, авиацию и флот.</translation>
    </message>
    <message>
        <source>They may fly over enemy-occupied Zones without attacking.</source>
        <translation>Они могут пролетать над занятыми противником зонами, не атакуя.</translation>
    </message>
    <message>
        <source>You can instruct Air Units to attack when over an enemy-occupied Zone by chosing the &quot;Air Strike&quot; command button.</source>
        <translation>Чтобы авиация атаковала над занятой противником зоной, нажмите кнопку «Авиаудар».</translation>
    </message>
    <message>
        <source>Fighters must end their turn based at an Airfield ( owned by you or an ally ) or Carrier ( owned only by you ) or they will be lost.</source>
        <translation>Истребители должны закончить ход на аэродроме (вашем или союзника) или на авианосце (только вашем), иначе они будут потеряны.</translation>
    </message>
    <message>
        <source>Four Fighters may land on a single Carrier.</source>
        <translation>На один авианосец могут сесть четыре истребителя.</translation>
    </message>
    <message>
        <source>Bombers can attack Land, Air or Sea Units.</source>
        <translation>Бомбардировщики могут атаковать сухопутные войска, авиацию и флот.</translation>
    </message>
    <message>
        <source>When flying over enemy-occupied Zones, Bombers can conduct Strategic Bombing runs, that can damage enemy production.</source>
        <translation>Над занятыми противником зонами бомбардировщики могут проводить стратегические бомбардировки, нанося ущерб производству противника.</translation>
    </message>
    <message>
        <source>Bombers must end their turn based at an Airfield ( owned by you or an ally ) or they will be lost.</source>
        <translation>Бомбардировщики должны закончить ход на аэродроме (вашем или союзника), иначе они будут потеряны.</translation>
    </message>
    <message>
        <source>A single Transport can carry two Infantry Units or one Armor Unit.</source>
        <translation>Один транспорт может перевезти две единицы пехоты или один танк.</translation>
    </message>
    <message>
        <source>If a Transport is destroyed in battle, and Units aboard the ship are lost.</source>
        <translation>Если транспорт уничтожен в бою, войска на его борту тоже гибнут.</translation>
    </message>
    <message>
        <source>Carriers serve as mobile naval air fields.</source>
        <translation>Авианосцы служат подвижными морскими аэродромами.</translation>
    </message>
    <message>
        <source>Up to four Fighters may use a single Carrier as an air base.</source>
        <translation>Один авианосец может служить базой для четырёх истребителей.</translation>
    </message>
    <message>
        <source>Destroyers are swift, small warships.</source>
        <translation>Эсминцы — быстрые небольшие боевые корабли.</translation>
    </message>
    <message>
        <source>They are used as escort vessels and scouts.</source>
        <translation>Они служат для охранения и разведки.</translation>
    </message>
    <message>
        <source>Destroyers can move three Zones per turn, while all other Naval Units may move only two.</source>
        <translation>Эсминцы проходят за ход три зоны, а все остальные корабли — только две.</translation>
    </message>
    <message>
        <source>Any units that attacks a Submarine, unless it is another Submarine, receives a 50% penalty to their attack strength.</source>
        <translation>У любых войск, кроме подлодок, атакующих подлодку, сила атаки снижается на 50 %.</translation>
    </message>
    <message>
        <source>When you attack with Submarines, any enemy vessel destroyed by a Submarine hit are not allowed a counter-attack.</source>
        <translation>Когда вы атакуете подлодками, вражеские корабли, уничтоженные попаданием подлодки, не могут нанести ответный удар.</translation>
    </message>
    <message>
        <source>Submarines will blockade resources when left in an enemy&apos;s port sea zone.</source>
        <translation>Подлодки, оставленные в морской зоне у порта противника, блокируют его ресурсы.</translation>
    </message>
    <message>
        <source>Battleships provide the offensive punch for a fleet.</source>
        <translation>Линкоры — ударная сила флота.</translation>
    </message>
    <message>
        <source>Fleets that contain Battleships can eliminate adjacent enemy ground units by conducting shore bombardment once per turn.</source>
        <translation>Флот с линкорами может раз в ход обстрелом с моря уничтожать сухопутные войска противника в соседних зонах.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message numerus="yes">
        <source>%n Infantry</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n ед. пехоты</numerusform>
            <numerusform>%n ед. пехоты</numerusform>
            <numerusform>%n ед. пехоты</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Armor</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n танк</numerusform>
            <numerusform>%n танка</numerusform>
            <numerusform>%n танков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Fighter</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n истребитель</numerusform>
            <numerusform>%n истребителя</numerusform>
            <numerusform>%n истребителей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Bomber</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n бомбардировщик</numerusform>
            <numerusform>%n бомбардировщика</numerusform>
            <numerusform>%n бомбардировщиков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Transport</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n транспорт</numerusform>
            <numerusform>%n транспорта</numerusform>
            <numerusform>%n транспортов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Carrier</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n авианосец</numerusform>
            <numerusform>%n авианосца</numerusform>
            <numerusform>%n авианосцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Destroyer</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n эсминец</numerusform>
            <numerusform>%n эсминца</numerusform>
            <numerusform>%n эсминцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Submarine</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n подлодка</numerusform>
            <numerusform>%n подлодки</numerusform>
            <numerusform>%n подлодок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Battleship</source>
        <comment>a count of units</comment>
        <translation>
            <numerusform>%n линкор</numerusform>
            <numerusform>%n линкора</numerusform>
            <numerusform>%n линкоров</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Victory</name>
    <message>
        <source>The Allies have met their Victory Conditions!</source>
        <comment>the game&apos;s end</comment>
        <translation>Союзники выполнили условия победы!</translation>
    </message>
    <message>
        <source>Axis has met their Victory Conditions!</source>
        <comment>the game&apos;s end</comment>
        <translation>Страны Оси выполнили условия победы!</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Open Sea</source>
        <extracomment>a sea zone with no land zone near it</extracomment>
        <translation>Открытое море</translation>
    </message>
    <message>
        <source>Sea off %1</source>
        <extracomment>a sea zone: %1 the land zone beside it</extracomment>
        <translation>Прибрежные воды: %1</translation>
    </message>
    <message>
        <source>Sea off %1 and %2</source>
        <extracomment>a sea zone: %1 and %2 the land zones beside it</extracomment>
        <translation>Прибрежные воды: %1 и %2</translation>
    </message>
    <message>
        <source>Sea east of %1</source>
        <extracomment>a sea zone beside land: it lies east of %1, a land zone</extracomment>
        <translation>Море к востоку от берега: %1</translation>
    </message>
    <message>
        <source>Sea southeast of %1</source>
        <extracomment>a sea zone beside land: it lies southeast of %1, a land zone</extracomment>
        <translation>Море к юго-востоку от берега: %1</translation>
    </message>
    <message>
        <source>Sea south of %1</source>
        <extracomment>a sea zone beside land: it lies south of %1, a land zone</extracomment>
        <translation>Море к югу от берега: %1</translation>
    </message>
    <message>
        <source>Sea southwest of %1</source>
        <extracomment>a sea zone beside land: it lies southwest of %1, a land zone</extracomment>
        <translation>Море к юго-западу от берега: %1</translation>
    </message>
    <message>
        <source>Sea west of %1</source>
        <extracomment>a sea zone beside land: it lies west of %1, a land zone</extracomment>
        <translation>Море к западу от берега: %1</translation>
    </message>
    <message>
        <source>Sea northwest of %1</source>
        <extracomment>a sea zone beside land: it lies northwest of %1, a land zone</extracomment>
        <translation>Море к северо-западу от берега: %1</translation>
    </message>
    <message>
        <source>Sea north of %1</source>
        <extracomment>a sea zone beside land: it lies north of %1, a land zone</extracomment>
        <translation>Море к северу от берега: %1</translation>
    </message>
    <message>
        <source>Sea northeast of %1</source>
        <extracomment>a sea zone beside land: it lies northeast of %1, a land zone</extracomment>
        <translation>Море к северо-востоку от берега: %1</translation>
    </message>
    <message>
        <source>Open Sea east of %1</source>
        <extracomment>a sea zone out of sight of land: it lies east of %1, a land zone</extracomment>
        <translation>Открытое море к востоку от берега: %1</translation>
    </message>
    <message>
        <source>Open Sea southeast of %1</source>
        <extracomment>a sea zone out of sight of land: it lies southeast of %1, a land zone</extracomment>
        <translation>Открытое море к юго-востоку от берега: %1</translation>
    </message>
    <message>
        <source>Open Sea south of %1</source>
        <extracomment>a sea zone out of sight of land: it lies south of %1, a land zone</extracomment>
        <translation>Открытое море к югу от берега: %1</translation>
    </message>
    <message>
        <source>Open Sea southwest of %1</source>
        <extracomment>a sea zone out of sight of land: it lies southwest of %1, a land zone</extracomment>
        <translation>Открытое море к юго-западу от берега: %1</translation>
    </message>
    <message>
        <source>Open Sea west of %1</source>
        <extracomment>a sea zone out of sight of land: it lies west of %1, a land zone</extracomment>
        <translation>Открытое море к западу от берега: %1</translation>
    </message>
    <message>
        <source>Open Sea northwest of %1</source>
        <extracomment>a sea zone out of sight of land: it lies northwest of %1, a land zone</extracomment>
        <translation>Открытое море к северо-западу от берега: %1</translation>
    </message>
    <message>
        <source>Open Sea north of %1</source>
        <extracomment>a sea zone out of sight of land: it lies north of %1, a land zone</extracomment>
        <translation>Открытое море к северу от берега: %1</translation>
    </message>
    <message>
        <source>Open Sea northeast of %1</source>
        <extracomment>a sea zone out of sight of land: it lies northeast of %1, a land zone</extracomment>
        <translation>Открытое море к северо-востоку от берега: %1</translation>
    </message>
</context>
<context>
    <name>Zones</name>
    <message>
        <source>Western Canada</source>
        <translation>Западная Канада</translation>
    </message>
    <message>
        <source>Ontario</source>
        <translation>Онтарио</translation>
    </message>
    <message>
        <source>Alaska</source>
        <translation>Аляска</translation>
    </message>
    <message>
        <source>Yukon</source>
        <translation>Юкон</translation>
    </message>
    <message>
        <source>Northwest Territories</source>
        <translation>Северо-Западные территории</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Гренландия</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Исландия</translation>
    </message>
    <message>
        <source>Québec</source>
        <translation>Квебек</translation>
    </message>
    <message>
        <source>Eastern United States</source>
        <translation>Восточные США</translation>
    </message>
    <message>
        <source>Western United States</source>
        <translation>Западные США</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Панама</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Бразилия</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Чили</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Аргентина</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Мексика</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франция</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Англия</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Италия</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>Скандинавия</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Испания</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Египет</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Ливия</translation>
    </message>
    <message>
        <source>North Africa</source>
        <translation>Северная Африка</translation>
    </message>
    <message>
        <source>Italian East Africa</source>
        <translation>Итал. Восточная Африка</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Мадагаскар</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Южная Африка</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Берег Слоновой Кости</translation>
    </message>
    <message>
        <source>Central Africa</source>
        <translation>Центральная Африка</translation>
    </message>
    <message>
        <source>The Baltics</source>
        <translation>Прибалтика</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Филиппины</translation>
    </message>
    <message>
        <source>Borneo/Celebes</source>
        <translation>Борнео/Сулавеси</translation>
    </message>
    <message>
        <source>Caroline Islands</source>
        <translation>Каролинские острова</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Соломоновы острова</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Новая Зеландия</translation>
    </message>
    <message>
        <source>Hawaiins</source>
        <extracomment>the key is misspelt and stays so; the zone is Hawaii</extracomment>
        <translation>Гавайи</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Индия</translation>
    </message>
    <message>
        <source>Vladivostok</source>
        <translation>Владивосток</translation>
    </message>
    <message>
        <source>Manchuria</source>
        <translation>Маньчжурия</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Корея</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Гонконг</translation>
    </message>
    <message>
        <source>Indochina</source>
        <translation>Индокитай</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Монголия</translation>
    </message>
    <message>
        <source>Occupied China</source>
        <translation>Оккуп. Китай</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Польша</translation>
    </message>
    <message>
        <source>Karelia</source>
        <translation>Карелия</translation>
    </message>
    <message>
        <source>The Balkans</source>
        <translation>Балканы</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Украина</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Ближний Восток</translation>
    </message>
    <message>
        <source>Moscow</source>
        <translation>Москва</translation>
    </message>
    <message>
        <source>Siberia</source>
        <translation>Сибирь</translation>
    </message>
    <message>
        <source>Urals</source>
        <translation>Урал</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Казахстан</translation>
    </message>
    <message>
        <source>Yakutsk</source>
        <translation>Якутск</translation>
    </message>
    <message>
        <source>Krasnoyarsk</source>
        <translation>Красноярск</translation>
    </message>
    <message>
        <source>Irkutsk</source>
        <translation>Иркутск</translation>
    </message>
    <message>
        <source>Iran/Iraq</source>
        <translation>Иран/Ирак</translation>
    </message>
    <message>
        <source>Lower China</source>
        <translation>Южный Китай</translation>
    </message>
    <message>
        <source>Midway</source>
        <translation>Мидуэй</translation>
    </message>
</context>
<context>
    <name>vexor::TBattleCalculator</name>
    <message numerus="yes">
        <source>Attack odds: the computer player&apos;s estimate and the share of %n simulated attacks won</source>
        <translation>
            <numerusform>Шансы атаки: оценка компьютерного игрока и доля побед в %n смоделированной атаке</numerusform>
            <numerusform>Шансы атаки: оценка компьютерного игрока и доля побед в %n смоделированных атаках</numerusform>
            <numerusform>Шансы атаки: оценка компьютерного игрока и доля побед в %n смоделированных атаках</numerusform>
        </translation>
    </message>
    <message>
        <source>Odds on %1: %2, exactly %3</source>
        <comment>%1: a zone; %2: the estimated odds; %3: the attack&apos;s chance worked out exactly from the rules</comment>
        <translation>Шансы атаки (%1): %2, точно %3</translation>
    </message>
    <message>
        <source>Odds on %1: %2, simulated %3</source>
        <comment>%1: a zone; %2: the estimated odds; %3: the share of simulated attacks won</comment>
        <translation>Шансы атаки (%1): %2, в моделировании %3</translation>
    </message>
    <message>
        <source>Odds on %1: %2</source>
        <comment>%1: a zone; %2: the estimated odds</comment>
        <translation>Шансы атаки (%1): %2</translation>
    </message>
</context>
<context>
    <name>vexor::THelpViewer</name>
    <message>
        <source>Vexor Help</source>
        <translation>Справка Vexor</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Map &amp;Legend</source>
        <translation>&amp;Легенда карты</translation>
    </message>
</context>
<context>
    <name>vexor::TTouchScroller</name>
    <message>
        <source>Click and Drag Locator</source>
        <extracomment>the overview map: drag the frame to move the world map</extracomment>
        <translation>Щёлкните и тяните, чтобы сдвинуть карту</translation>
    </message>
</context>
<context>
    <name>vexor::TTurnNotifier</name>
    <message>
        <source>%1 is to move in game turn %2.</source>
        <comment>notification: %1 a nation&apos;s name, %2 the game turn&apos;s number</comment>
        <translation>Раунд %2. Очередь хода: %1.</translation>
    </message>
    <message>
        <source>Your turn</source>
        <comment>the notification&apos;s title</comment>
        <translation>Ваш ход</translation>
    </message>
    <message>
        <source>Show the game</source>
        <comment>the notification&apos;s button</comment>
        <translation>Показать игру</translation>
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
        <translation>О программе Vexor</translation>
    </message>
    <message>
        <source>Vexor</source>
        <translation>Vexor</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Vexor is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
        <translation>Vexor — свободная программа: вы можете распространять и изменять её на условиях GNU General Public License версии 3 или любой более поздней версии. Она поставляется без каких-либо гарантий.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmAgainstComputer</name>
    <message>
        <source>Play against the Computer</source>
        <translation>Игра против компьютера</translation>
    </message>
    <message>
        <source>&amp;Your nation:</source>
        <translation>&amp;Ваша держава:</translation>
    </message>
    <message>
        <source>The computer&apos;s &amp;level:</source>
        <translation>&amp;Уровень компьютера:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Играть</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Every other nation is played by the computer.</source>
        <translation>Всеми остальными державами управляет компьютер.</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmBuild</name>
    <message>
        <source>Build Forces</source>
        <translation>Формирование войск</translation>
    </message>
    <message>
        <source>Unit Types</source>
        <translation>Типы войск</translation>
    </message>
    <message>
        <source>Quantity to Build</source>
        <translation>Сколько построить</translation>
    </message>
    <message>
        <source>Available Resources:</source>
        <translation>Доступно ресурсов:</translation>
    </message>
    <message>
        <source>Available Factories:</source>
        <translation>Доступно заводов:</translation>
    </message>
    <message>
        <source>Attack Strength:</source>
        <translation>Сила атаки:</translation>
    </message>
    <message>
        <source>Defense Strength:</source>
        <translation>Сила обороны:</translation>
    </message>
    <message>
        <source>Movement Rate:</source>
        <translation>Дальность хода:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Стоимость:</translation>
    </message>
    <message>
        <source>Build into &amp;Active</source>
        <translation>В &amp;действующие</translation>
    </message>
    <message>
        <source>Build into &amp;Reserves</source>
        <translation>В &amp;резерв</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln resources</source>
        <comment>a unit type and what one costs</comment>
        <translation>
            <numerusform>%1, %Ln ресурс</numerusform>
            <numerusform>%1, %Ln ресурса</numerusform>
            <numerusform>%1, %Ln ресурсов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln to build</source>
        <comment>a unit type and how many are ordered</comment>
        <translation>
            <numerusform>%1, построить %Ln</numerusform>
            <numerusform>%1, построить %Ln</numerusform>
            <numerusform>%1, построить %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vexor::TfrmComputer</name>
    <message>
        <source>The computer is thinking</source>
        <extracomment>the bar in the computer player&apos;s window while the Expert computer weighs its plans</extracomment>
        <translation>Компьютер думает</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Компьютерный игрок</translation>
    </message>
    <message>
        <source>United States is Acting...</source>
        <extracomment>shown until the computer player begins; then its sentence from ComputerPlayer replaces it</extracomment>
        <translation>Ходят США…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Auto-Close</source>
        <translation>Закрывать автоматически</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmDeployment</name>
    <message>
        <source>Troop Deployment</source>
        <translation>Расположение войск</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Forces Movement Allowance:</source>
        <extracomment>how many zones the selected forces may still move</extracomment>
        <translation>Запас хода войск:</translation>
    </message>
    <message>
        <source>Unbased Aircraft:</source>
        <extracomment>aircraft not on an airfield or a carrier, lost at the end of the turn</extracomment>
        <translation>Авиация без базы:</translation>
    </message>
    <message>
        <source>%1 (aircraft)</source>
        <comment>aircraft over a sea zone</comment>
        <translation>%1 (авиация)</translation>
    </message>
    <message>
        <source>%1 (aircraft and ships)</source>
        <comment>aircraft and ships in a sea zone</comment>
        <translation>%1 (авиация и корабли)</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmGrant</name>
    <message>
        <source>Grant Resources</source>
        <translation>Передать ресурсы</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Grant Resources To:</source>
        <translation>Кому передать ресурсы:</translation>
    </message>
    <message>
        <source>How Many:</source>
        <extracomment>the amount of resources to give</extracomment>
        <translation>Сколько:</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmHandOver</name>
    <message>
        <source>Next Player</source>
        <translation>Следующий игрок</translation>
    </message>
    <message>
        <source>%1 moves next. Please hand the game to its player.</source>
        <translation>Следующий ход: %1. Пожалуйста, передайте игру её игроку.</translation>
    </message>
    <message>
        <source>Press any key or click to begin the turn.</source>
        <translation>Нажмите любую клавишу или щёлкните, чтобы начать ход.</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmHiScore</name>
    <message>
        <source>High Score Gallery</source>
        <translation>Зал славы</translation>
    </message>
    <message>
        <source>Vexor High Score Gallery</source>
        <translation>Зал славы Vexor</translation>
    </message>
    <message>
        <source>Allied Top 10</source>
        <translation>Лучшие 10 союзников</translation>
    </message>
    <message>
        <source>Axis Top 10</source>
        <translation>Лучшие 10 стран Оси</translation>
    </message>
    <message>
        <source>National Bests</source>
        <extracomment>the best score ever of each nation</extracomment>
        <translation>Рекорды держав</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmLegend</name>
    <message>
        <source>A yellow frame marks the selected zone. A click on a neighbouring zone moves its active units there.</source>
        <translation>Жёлтая рамка отмечает выбранную зону. Щелчок по соседней зоне передвигает туда её активные войска.</translation>
    </message>
    <message>
        <source>The yellow row at the bottom of a zone is the active stack of the nation to move: these units go with the next move.</source>
        <translation>Жёлтый ряд внизу зоны — активный отряд державы, которая ходит: эти войска уйдут при следующем передвижении.</translation>
    </message>
    <message>
        <source>The rows above it count every unit in the zone by side. All the Allies share one colour (blue), the Axis another (red); neutral units are grey.</source>
        <translation>Ряды над ним считают все войска в зоне по сторонам. У всех союзников один цвет (синий), у стран Оси другой (красный); нейтральные войска серые.</translation>
    </message>
    <message>
        <source>M:1 gives the moves the active stack has left this turn.</source>
        <translation>M:1 — сколько передвижений осталось активному отряду в этом ходу.</translation>
    </message>
    <message>
        <source>R:12 counts the units in the zone&apos;s reserve: they stay behind when the active stack moves.</source>
        <translation>R:12 — число войск в резерве зоны: они остаются на месте, когда активный отряд уходит.</translation>
    </message>
    <message>
        <source>The number in a land zone&apos;s top right corner is its value, which its owner collects as resources every turn. The numbers under a factory, an AA gun or an airfield count them.</source>
        <translation>Число в правом верхнем углу сухопутной зоны — её ценность: столько ресурсов владелец получает каждый ход. Числа под заводом, зенитками или аэродромом — их количество.</translation>
    </message>
    <message>
        <source>A grey factory has built this turn; a coloured one can still build units here.</source>
        <translation>Серый завод уже строил в этом ходу; цветной ещё может строить здесь войска.</translation>
    </message>
    <message>
        <source>Map Legend</source>
        <translation>Легенда карты</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmMain</name>
    <message>
        <source>The game has no folder for its own files, because neither HOME nor XDG_DATA_HOME names one. No high scores and no autosave are kept.</source>
        <translation>У игры нет папки для своих файлов: ни HOME, ни XDG_DATA_HOME не указывают её. Рекорды и автосохранение не ведутся.</translation>
    </message>
    <message>
        <source>Assign Acitve/Reserves</source>
        <extracomment>the key is misspelt and stays so: &quot;Assign Active/Reserves&quot;, which units of the zone are active</extracomment>
        <translation>Действующие/резерв</translation>
    </message>
    <message>
        <source>Swap Actives/Reserves</source>
        <extracomment>swaps the zone&apos;s active units and its reserves</extracomment>
        <translation>Поменять действующие и резерв</translation>
    </message>
    <message>
        <source>Activate All Units</source>
        <translation>Ввести в действие все войска</translation>
    </message>
    <message>
        <source>Place All Units in Reserve</source>
        <translation>Все войска в резерв</translation>
    </message>
    <message>
        <source>Activate Land Units</source>
        <translation>Ввести в действие сухопутные войска</translation>
    </message>
    <message>
        <source>Place Land Units in Reserve</source>
        <translation>Сухопутные войска в резерв</translation>
    </message>
    <message>
        <source>Activate Air Units</source>
        <translation>Ввести в действие авиацию</translation>
    </message>
    <message>
        <source>Place Air Units in Reserve</source>
        <translation>Авиацию в резерв</translation>
    </message>
    <message>
        <source>Activate Sea Units</source>
        <translation>Ввести в действие флот</translation>
    </message>
    <message>
        <source>Place Sea Units in Reserve</source>
        <translation>Флот в резерв</translation>
    </message>
    <message>
        <source>Air Strike</source>
        <translation>Авиаудар</translation>
    </message>
    <message>
        <source>Strategic Bombing</source>
        <translation>Стратегическая бомбардировка</translation>
    </message>
    <message>
        <source>Kamakazi</source>
        <extracomment>the key is misspelt and stays so: &quot;Kamikaze&quot;, the Japanese suicide air attack</extracomment>
        <translation>Камикадзе</translation>
    </message>
    <message>
        <source>Atomic Bomb</source>
        <translation>Атомная бомба</translation>
    </message>
    <message>
        <source>Build Units</source>
        <translation>Построить войска</translation>
    </message>
    <message>
        <source>Build Factory</source>
        <translation>Построить завод</translation>
    </message>
    <message>
        <source>Build AA Gun</source>
        <translation>Построить зенитки</translation>
    </message>
    <message>
        <source>Build Air Field</source>
        <translation>Построить аэродром</translation>
    </message>
    <message>
        <source>Atmoic Research</source>
        <extracomment>the key is misspelt and stays so: &quot;Atomic Research&quot;</extracomment>
        <translation>Атомный проект</translation>
    </message>
    <message>
        <source>Grant Resources</source>
        <translation>Передать ресурсы</translation>
    </message>
    <message>
        <source>Unit List</source>
        <translation>Список войск</translation>
    </message>
    <message>
        <source>Production This Turn</source>
        <extracomment>what the current nation produces in its turn (not the game turn)</extracomment>
        <translation>Производство за ход</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Troop Deployment</source>
        <translation>Расположение войск</translation>
    </message>
    <message>
        <source>System Functions</source>
        <translation>Системное меню</translation>
    </message>
    <message>
        <source>End Turn</source>
        <extracomment>ends the current nation&apos;s turn; the game turn goes on with the next nation</extracomment>
        <translation>Завершить ход</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Current Player</source>
        <extracomment>the nation whose turn it is</extracomment>
        <translation>Текущий игрок</translation>
    </message>
    <message>
        <source>Resources</source>
        <extracomment>the treasury gauge: the resources the current nation can spend</extracomment>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>Zone Owner</source>
        <extracomment>the flag of the nation that holds the zone under the mouse</extracomment>
        <translation>Владелец зоны</translation>
    </message>
    <message>
        <source>Current Zone</source>
        <extracomment>the zone under the mouse</extracomment>
        <translation>Текущая зона</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <extracomment>the switch of the sound effects (not the music)</extracomment>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Place Units in Destination Zone into Reserve when Moving</source>
        <translation>При передвижении отводить войска в зоне назначения в резерв</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Resources</source>
        <comment>the treasury gauge&apos;s hint</comment>
        <translation>
            <numerusform>%Ln ресурс</numerusform>
            <numerusform>%Ln ресурса</numerusform>
            <numerusform>%Ln ресурсов</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>Сохранить игру</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Открыть сохранённую игру</translation>
    </message>
    <message>
        <source>Leave the game</source>
        <translation>Выйти из игры</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Включить или выключить полноэкранный режим</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Zoom the map in</source>
        <translation>Увеличить карту</translation>
    </message>
    <message>
        <source>Zoom the map out</source>
        <translation>Уменьшить карту</translation>
    </message>
    <message>
        <source>The map at its full size</source>
        <translation>Карта в натуральную величину</translation>
    </message>
    <message>
        <source>Nothing to undo: a battle, a draw of chance, the computer&apos;s moves and the start of a turn cannot be taken back</source>
        <translation>Нечего отменять: бой, жребий, ходы компьютера и начало хода отменить нельзя</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmNetwork</name>
    <message>
        <source>Network Game Setup</source>
        <translation>Настройка сетевой игры</translation>
    </message>
    <message>
        <source>What Nation(s) do you wish to control?</source>
        <translation>Какими державами вы хотите управлять?</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmNewGame</name>
    <message>
        <source>New Game Options</source>
        <translation>Параметры новой игры</translation>
    </message>
    <message>
        <source>Vexor</source>
        <translation>Vexor</translation>
    </message>
    <message>
        <source>The Allies</source>
        <translation>Союзники</translation>
    </message>
    <message>
        <source>The Axis</source>
        <translation>Страны Оси</translation>
    </message>
    <message>
        <source>Randomness:</source>
        <extracomment>a slider for each alliance: how much chance colours its computer players&apos; judgement</extracomment>
        <translation>Случайность:</translation>
    </message>
    <message>
        <source>Production:</source>
        <extracomment>a slider for each alliance: the factor its zones&apos; production is multiplied by</extracomment>
        <translation>Производство:</translation>
    </message>
    <message>
        <source>Free For &amp;All Mode</source>
        <translation>Режим «&amp;Каждый за себя»</translation>
    </message>
    <message>
        <source>&amp;Load Setup File</source>
        <translation>&amp;Загрузить расстановку</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>How strongly the computer plays %1</source>
        <translation>Уровень компьютера (%1)</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmNewTurn</name>
    <message>
        <source>New Turn Events</source>
        <translation>События нового раунда</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmProduction</name>
    <message>
        <source>Production</source>
        <translation>Производство</translation>
    </message>
    <message>
        <source>Production This Turn:</source>
        <extracomment>the current nation&apos;s turn, not the game turn</extracomment>
        <translation>Производство за ход:</translation>
    </message>
    <message>
        <source>Gross Production:</source>
        <translation>Валовое производство:</translation>
    </message>
    <message>
        <source>Bombing Repair:</source>
        <extracomment>resources spent on repairing the damage of enemy bombing</extracomment>
        <translation>Ремонт после бомбёжек:</translation>
    </message>
    <message>
        <source>Resources Blockaded:</source>
        <extracomment>resources lost to enemy submarines in the nation&apos;s port sea zones</extracomment>
        <translation>Блокировано ресурсов:</translation>
    </message>
    <message>
        <source>Net Production:</source>
        <translation>Чистое производство:</translation>
    </message>
    <message>
        <source>Resources Granted:</source>
        <translation>Получено ресурсов:</translation>
    </message>
    <message>
        <source>Left Over:</source>
        <extracomment>resources not spent in the last turn</extracomment>
        <translation>Остаток:</translation>
    </message>
    <message>
        <source>Total Resources:</source>
        <translation>Всего ресурсов:</translation>
    </message>
    <message>
        <source>Historical Net Production:</source>
        <extracomment>a chart of the net production of every past game turn</extracomment>
        <translation>Чистое производство по раундам:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>US Commitment:</source>
        <extracomment>the share of its industry the United States put into the war, in percent</extracomment>
        <translation>Вовлечённость США:</translation>
    </message>
    <message>
        <source>Soviet Commitment:</source>
        <extracomment>the share of its industry the USSR puts into the war, in percent</extracomment>
        <translation>Вовлечённость СССР:</translation>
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
        <translation>Действующие и резерв</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Active Units:</source>
        <translation>Действующие войска:</translation>
    </message>
    <message>
        <source>Reserves:</source>
        <translation>Резерв:</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmScores</name>
    <message>
        <source>Current Score</source>
        <translation>Текущий счёт</translation>
    </message>
    <message>
        <source>Nation Scores</source>
        <translation>Счёт держав</translation>
    </message>
    <message>
        <source>Alliance Scores</source>
        <translation>Счёт коалиций</translation>
    </message>
    <message>
        <source>Historical Scores</source>
        <translation>История счёта</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Allied Victory: %1%</source>
        <comment>%1: a percentage with one decimal</comment>
        <translation>Победа союзников: %1 %</translation>
    </message>
    <message>
        <source>Axis Victory: %1%</source>
        <comment>%1: a percentage with one decimal</comment>
        <translation>Победа стран Оси: %1 %</translation>
    </message>
    <message>
        <source>Allies</source>
        <translation>Союзники</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Ось</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>the bar chart of this game turn&apos;s scores</comment>
        <translation>Сейчас</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmSettings</name>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Очень быстро</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Sound and Music</source>
        <translation>Звук и музыка</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>Зв&amp;уки</translation>
    </message>
    <message>
        <source>Volume of the sound effects</source>
        <translation>Громкость звуков</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Музыка</translation>
    </message>
    <message>
        <source>Volume of the music</source>
        <translation>Громкость музыки</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Громкость:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Units moved into a zone go into its &amp;reserve</source>
        <translation>Передвинутые войска уходят в &amp;резерв зоны</translation>
    </message>
    <message>
        <source>Ask before &amp;ending a turn</source>
        <translation>Спрашивать перед &amp;концом хода</translation>
    </message>
    <message>
        <source>Ask before &amp;building a factory, an AA gun or an airfield</source>
        <translation>Спрашивать перед &amp;постройкой завода, зениток или аэродрома</translation>
    </message>
    <message>
        <source>&amp;Hide the board between two people&apos;s turns</source>
        <translation>&amp;Скрывать карту между ходами двух игроков</translation>
    </message>
    <message>
        <source>&amp;Animation speed:</source>
        <translation>Скорость &amp;анимации:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>The game speaks the language chosen here from its next start.</source>
        <translation>Выбранный здесь язык игра использует со следующего запуска.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Show AA fire, bombing and bombardment results in message bo&amp;xes</source>
        <translation>Показывать итоги зенитного огня, бомбардировок и обстрелов в &amp;окнах сообщений</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmShortcuts</name>
    <message>
        <source>Help on the window in front; on the map, its legend</source>
        <translation>Справка по переднему окну; на карте — её легенда</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Клавиши со стрелками</translation>
    </message>
    <message>
        <source>Move the map&apos;s cursor to the next zone that way</source>
        <translation>Перевести курсор карты на соседнюю зону в эту сторону</translation>
    </message>
    <message>
        <source>Enter or Space</source>
        <translation>Ввод или Пробел</translation>
    </message>
    <message>
        <source>Click the zone under the map&apos;s cursor</source>
        <translation>Щёлкнуть по зоне под курсором карты</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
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
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation>&amp;Открыть сохранённую игру</translation>
    </message>
    <message>
        <source>&amp;Begin a Network Game</source>
        <translation>Начать &amp;сетевую игру</translation>
    </message>
    <message>
        <source>&amp;Join a Network Game</source>
        <translation>&amp;Присоединиться к сетевой игре</translation>
    </message>
    <message>
        <source>View &amp;Documentation</source>
        <translation>&amp;Руководство</translation>
    </message>
    <message>
        <source>Not &amp;This Time</source>
        <extracomment>leaves the game from its start-up window</extracomment>
        <translation>Не &amp;сейчас</translation>
    </message>
    <message>
        <source>Vexor %1 Credits</source>
        <extracomment>the button that shows who made the game; %1 the version</extracomment>
        <translation>Vexor %1 — создатели</translation>
    </message>
    <message>
        <source>&amp;Continue Last Game</source>
        <translation>Продолжить &amp;последнюю игру</translation>
    </message>
    <message>
        <source>&amp;Play against the Computer</source>
        <translation>Играть против &amp;компьютера</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmSystem</name>
    <message>
        <source>System Functions</source>
        <translation>Системное меню</translation>
    </message>
    <message>
        <source>&amp;Begin a New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation>&amp;Открыть сохранённую игру</translation>
    </message>
    <message>
        <source>&amp;Save the Game</source>
        <translation>&amp;Сохранить игру</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О про&amp;грамме</translation>
    </message>
    <message>
        <source>&amp;Hi Score Gallery</source>
        <translation>Зал с&amp;лавы</translation>
    </message>
    <message>
        <source>Return to the &amp;Game</source>
        <translation>&amp;Вернуться к игре</translation>
    </message>
    <message>
        <source>E&amp;xit Vexor</source>
        <translation>В&amp;ыйти из Vexor</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>Сп&amp;равка</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Н&amp;астройки</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmUnitList</name>
    <message>
        <source>Unit List</source>
        <translation>Список войск</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>vexor::TfrmWaiting</name>
    <message>
        <source>Waiting For Germany</source>
        <extracomment>shown until the game is read; then &quot;Waiting for %1...&quot; (NetworkWaiting) replaces it</extracomment>
        <translation>Ожидание хода Германии</translation>
    </message>
    <message>
        <source>E&amp;xit the Network Game</source>
        <translation>&amp;Выйти из сетевой игры</translation>
    </message>
    <message>
        <source>The shared file changed just now.</source>
        <translation>Общий файл только что изменился.</translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n second(s) ago.</source>
        <translation>
            <numerusform>Общий файл последний раз изменился %n секунду назад.</numerusform>
            <numerusform>Общий файл последний раз изменился %n секунды назад.</numerusform>
            <numerusform>Общий файл последний раз изменился %n секунд назад.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n minute(s) ago.</source>
        <translation>
            <numerusform>Общий файл последний раз изменился %n минуту назад.</numerusform>
            <numerusform>Общий файл последний раз изменился %n минуты назад.</numerusform>
            <numerusform>Общий файл последний раз изменился %n минут назад.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n hour(s) ago.</source>
        <translation>
            <numerusform>Общий файл последний раз изменился %n час назад.</numerusform>
            <numerusform>Общий файл последний раз изменился %n часа назад.</numerusform>
            <numerusform>Общий файл последний раз изменился %n часов назад.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The shared file last changed %n day(s) ago.</source>
        <translation>
            <numerusform>Общий файл последний раз изменился %n день назад.</numerusform>
            <numerusform>Общий файл последний раз изменился %n дня назад.</numerusform>
            <numerusform>Общий файл последний раз изменился %n дней назад.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vexor::TfrmZoom</name>
    <message>
        <source>Fact Box</source>
        <extracomment>the window with a few lines of history about a picture</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>MoveRefusals</name>
    <message>
        <source>Bombers cannot fly from %1 to %2: no route that way</source>
        <translation>Бомбардировщики не могут лететь: нет пути из «%1» в «%2»</translation>
    </message>
    <message>
        <source>Fighters cannot fly from %1 to %2: no route that way</source>
        <translation>Истребители не могут лететь: нет пути из «%1» в «%2»</translation>
    </message>
    <message>
        <source>Aircraft cannot fly from %1 to %2: no route that way</source>
        <translation>Авиация не может лететь: нет пути из «%1» в «%2»</translation>
    </message>
    <message>
        <source>Ships cannot sail from %1 to %2: no route that way</source>
        <translation>Корабли не могут плыть: нет пути из «%1» в «%2»</translation>
    </message>
    <message>
        <source>Troops cannot march from %1 to %2: no route that way</source>
        <translation>Войска не могут идти: нет пути из «%1» в «%2»</translation>
    </message>
    <message>
        <source>Units cannot move from %1 to %2: no route that way</source>
        <translation>Части не могут пройти: нет пути из «%1» в «%2»</translation>
    </message>
    <message>
        <source>Ships cannot go ashore in %1</source>
        <translation>Корабли не могут выйти на сушу: «%1»</translation>
    </message>
    <message>
        <source>Troops cannot put to sea in %1: none of your transports there has room</source>
        <translation>Войска не могут выйти в море в «%1»: на ваших транспортах там нет места</translation>
    </message>
    <message>
        <source>The transports cannot leave %1: the troops aboard them in reserve would be left at sea</source>
        <translation>Транспорты не могут покинуть «%1»: войска в резерве на их борту остались бы в море</translation>
    </message>
    <message>
        <source>The troops do not fit aboard the transports sailing into %1</source>
        <translation>Войска не помещаются на транспорты, идущие в «%1»</translation>
    </message>
    <message>
        <source>%1 cannot hold that many units of one type</source>
        <translation>«%1» не может вместить столько частей одного типа</translation>
    </message>
    <message>
        <source>The active units in %1 have no moves left this turn</source>
        <translation>Активные части в «%1» в этот ход больше не могут двигаться</translation>
    </message>
    <message>
        <source>No resources are left to pay for a move</source>
        <translation>Не осталось ресурсов, чтобы оплатить передвижение</translation>
    </message>
</context>
<context>
    <name>CombatResults</name>
    <message>
        <source>nothing</source>
        <translation>ничего</translation>
    </message>
    <message>
        <source>Attack on %1: you lost %2, they lost %3</source>
        <translation>Атака на «%1»: ваши потери — %2, потери противника — %3</translation>
    </message>
    <message>
        <source>Air strike on %1: you lost %2, they lost %3</source>
        <translation>Авиаудар по «%1»: ваши потери — %2, потери противника — %3</translation>
    </message>
    <message>
        <source>Bombardment of %1: they lost %2</source>
        <translation>Обстрел «%1»: потери противника — %2</translation>
    </message>
    <message>
        <source>AA fire over %1: you lost %2</source>
        <translation>Зенитный огонь над «%1»: ваши потери — %2</translation>
    </message>
    <message>
        <source>Bombing of %1: %2</source>
        <translation>Бомбардировка «%1»: %2</translation>
    </message>
</context>
</TS>
