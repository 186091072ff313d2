<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>Application</name>
    <message>
        <source>Converter</source>
        <extracomment>The program&apos;s name, the title of its message boxes and what a screen reader calls its window.</extracomment>
        <translation>Convertor</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>print this help and exit</source>
        <translation>afișează acest ajutor și iese</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>afișează versiunea și iese</translation>
    </message>
    <message>
        <source>show the window on this Qt platform: xcb, wayland...</source>
        <translation>afișează fereastra pe această platformă Qt: xcb, wayland...</translation>
    </message>
    <message>
        <source>draw the window in this Qt style, such as Fusion</source>
        <translation>desenează fereastra în acest stil Qt, de exemplu Fusion</translation>
    </message>
    <message>
        <source>lay the window out from right to left</source>
        <translation>așază fereastra de la dreapta la stânga</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>The placeholder for a value in --help&apos;s lines of Qt&apos;s options (&quot;-platform NAME&quot;), in capitals as your language&apos;s command-line help writes one.</extracomment>
        <translation>NUME</translation>
    </message>
    <message>
        <source>Usage: converter [OPTION]...
Opens a window that converts temperatures, weights, lengths and areas, and prints
a short report of a conversion on the default printer.
</source>
        <extracomment>The head of --help. Keep &quot;converter&quot; and &quot;[OPTION]...&quot; as they are typed; keep each line within 80 characters.</extracomment>
        <translation>Utilizare: converter [OPTION]...
Deschide o fereastră care convertește temperaturi, greutăți, lungimi și arii și
tipărește un scurt raport al unei conversii la imprimanta implicită.
</translation>
    </message>
    <message>
        <source>Qt&apos;s options for the window, such as:</source>
        <translation>Opțiunile Qt pentru fereastră, de exemplu:</translation>
    </message>
    <message>
        <source>Try &apos;converter --help&apos; for more information.</source>
        <extracomment>Said after a mistake on the command line; keep &quot;converter --help&quot; as it is typed.</extracomment>
        <translation>Încercați „converter --help” pentru mai multe informații.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument neașteptat „%1”.</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>Enter Digits</source>
        <extracomment>Said when a box holds no number.</extracomment>
        <translation>Introduceți un număr</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The title of the box that says &quot;Enter Digits&quot;.</extracomment>
        <translation>EROARE</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>Value to convert</source>
        <extracomment>What a screen reader calls the box the value is typed in.</extracomment>
        <translation>Valoarea de convertit</translation>
    </message>
    <message>
        <source>Ounces</source>
        <extracomment>What a screen reader calls the box the ounces are typed in.</extracomment>
        <translation>Uncii</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>What a screen reader calls the box the result is written in.</extracomment>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Oz</source>
        <extracomment>The unit above the ounces box as the window opens: ounces, abbreviated.</extracomment>
        <translation>oz</translation>
    </message>
    <message>
        <source>Grams</source>
        <extracomment>The unit above the result box as the window opens.</extracomment>
        <translation>grame</translation>
    </message>
    <message>
        <source>Drovanek %1</source>
        <extracomment>The author&apos;s name and the year of the program, 1999, which the program writes in the user&apos;s digits; keep the name.</extracomment>
        <translation>Drovanek %1</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>A button: convert the value.</extracomment>
        <translation>Convertește</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>A button: empty the boxes.</extracomment>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <extracomment>A button: end the program (after a joke question).</extracomment>
        <translation>Ieși din program</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A button: print a report of the conversion.</extracomment>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>Fahrenheight to Celsius</source>
        <extracomment>A conversion. The English original misspells Fahrenheit; write it as your language does.</extracomment>
        <translation>Fahrenheit în Celsius</translation>
    </message>
    <message>
        <source>Celsius to Fahrenheight</source>
        <extracomment>A conversion. The English original misspells Fahrenheit; write it as your language does.</extracomment>
        <translation>Celsius în Fahrenheit</translation>
    </message>
    <message>
        <source>Lbs and Ozs to grams</source>
        <extracomment>A conversion: pounds and ounces to grams.</extracomment>
        <translation>lb și oz în grame</translation>
    </message>
    <message>
        <source>Feet to Metres</source>
        <extracomment>A conversion: feet to metres.</extracomment>
        <translation>Picioare în metri</translation>
    </message>
    <message>
        <source>Kilometres to Metres</source>
        <extracomment>A conversion. It converts kilometres to miles, yet the original&apos;s caption says &quot;Metres&quot;: translate what the caption says.</extracomment>
        <translation>Kilometri în metri</translation>
    </message>
    <message>
        <source>Sq.Yards to Sq. Metres</source>
        <extracomment>A conversion: square yards to square metres.</extracomment>
        <translation>Iarzi pătrați în metri pătrați</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar&apos;s one menu; &quot;&amp;&quot; marks its access key (Alt and the letter).</extracomment>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>A command of the File menu; &quot;&amp;&quot; marks its access key in the menu.</extracomment>
        <translation>&amp;Tipărește</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <extracomment>A command of the File menu; &quot;&amp;&quot; marks its access key in the menu.</extracomment>
        <translation>&amp;Ieși din program</translation>
    </message>
</context>
<context>
    <name>Counted unit</name>
    <message>
        <source>Fahrenheight</source>
        <extracomment>A unit after its number in the report&apos;s line: degrees Fahrenheit (the English original misspells it). Write one word or symbol for every number, or an ICU plural pattern over your language&apos;s plural categories, one form in braces for each, such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {grad Fahrenheit} few {grade Fahrenheit} other {de grade Fahrenheit}</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <extracomment>A unit after its number in the report&apos;s line: degrees Fahrenheit. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {grad Fahrenheit} few {grade Fahrenheit} other {de grade Fahrenheit}</translation>
    </message>
    <message>
        <source>Celsius</source>
        <extracomment>A unit after its number in the report&apos;s line: degrees Celsius. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {grad Celsius} few {grade Celsius} other {de grade Celsius}</translation>
    </message>
    <message>
        <source>Lbs</source>
        <extracomment>A unit after its number in the report&apos;s line: pounds (weight), abbreviated in English. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>lb</translation>
    </message>
    <message>
        <source>Ozs</source>
        <extracomment>A unit after its number in the report&apos;s line: ounces (weight), abbreviated in English. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>oz</translation>
    </message>
    <message>
        <source>Oz</source>
        <extracomment>The same unit as &quot;Ozs&quot;: ounces, as the window opens. Translate both alike.</extracomment>
        <translation>oz</translation>
    </message>
    <message>
        <source>grams</source>
        <extracomment>A unit after its number in the report&apos;s line: grams. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {gram} few {grame} other {de grame}</translation>
    </message>
    <message>
        <source>Grams</source>
        <extracomment>The same unit as &quot;grams&quot;, as the window opens. Translate both alike.</extracomment>
        <translation>one {gram} few {grame} other {de grame}</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <extracomment>A unit after its number in the report&apos;s line: kilograms. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {kilogram} few {kilograme} other {de kilograme}</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A unit after its number in the report&apos;s line: feet (length). One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {picior} few {picioare} other {de picioare}</translation>
    </message>
    <message>
        <source>Metres</source>
        <extracomment>A unit after its number in the report&apos;s line: metres. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {metru} few {metri} other {de metri}</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <extracomment>A unit after its number in the report&apos;s line: kilometres. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {kilometru} few {kilometri} other {de kilometri}</translation>
    </message>
    <message>
        <source>Miles</source>
        <extracomment>A unit after its number in the report&apos;s line: miles. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {milă} few {mile} other {de mile}</translation>
    </message>
    <message>
        <source>Square Yards</source>
        <extracomment>A unit after its number in the report&apos;s line: square yards. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {iard pătrat} few {iarzi pătrați} other {de iarzi pătrați}</translation>
    </message>
    <message>
        <source>Square Metres</source>
        <extracomment>A unit after its number in the report&apos;s line: square metres. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {metru pătrat} few {metri pătrați} other {de metri pătrați}</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Converter met an error it cannot recover from and will close.

%1</source>
        <extracomment>Said before the program ends on a fault; %1 is what went wrong, in English.</extracomment>
        <translation>Convertorul a întâlnit o eroare din care nu își poate reveni și se va închide.

%1</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>%1 %2 Is Converted into%3 %4</source>
        <extracomment>The report&apos;s line for a conversion: %1 the value, %2 its unit, %3 the result, %4 its unit, each unit in the form its number counts (context &quot;Counted unit&quot;). The English original joins the verb to the result (&quot;into100&quot;); write the sentence as your language needs it.</extracomment>
        <translation>%1 %2 echivalează cu %3 %4</translation>
    </message>
    <message>
        <source>%1 %2%3 %4 Is Converted into%5 %6</source>
        <extracomment>The report&apos;s line for pounds and ounces: %1 the pounds, %2 their unit, %3 the ounces, %4 their unit, %5 the result, %6 its unit, each unit in the form its number counts (context &quot;Counted unit&quot;). The English original joins the pounds&apos; unit to the ounces (&quot;Lbs3&quot;) and the verb to the result (&quot;into980&quot;); write the sentence as your language needs it.</extracomment>
        <translation>%1 %2 și %3 %4 echivalează cu %5 %6</translation>
    </message>
    <message>
        <source>%1 %2 Is Converted Into%3 %4</source>
        <extracomment>The report&apos;s line for a conversion: %1 the value, %2 its unit, %3 the result, %4 its unit, each unit in the form its number counts (context &quot;Counted unit&quot;). The English original capitalises &quot;Into&quot; and joins it to the result (&quot;Into3.048&quot;); write the sentence as your language needs it.</extracomment>
        <translation>%1 %2 echivalează cu %3 %4</translation>
    </message>
    <message>
        <source>Fahrenheight</source>
        <extracomment>A unit: degrees Fahrenheit. The English original misspells it; write the unit as your language spells it.</extracomment>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <extracomment>A unit: degrees Celsius.</extracomment>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <extracomment>A unit: degrees Fahrenheit, spelt right here.</extracomment>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Lbs</source>
        <extracomment>A unit: pounds (weight), abbreviated; also above the value box as the window opens.</extracomment>
        <translation>lb</translation>
    </message>
    <message>
        <source>Ozs</source>
        <extracomment>A unit: ounces (weight), abbreviated.</extracomment>
        <translation>oz</translation>
    </message>
    <message>
        <source>grams</source>
        <extracomment>A unit: grams, in lower case in the English original.</extracomment>
        <translation>grame</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <extracomment>A unit: kilograms, for a result of 1000 grams or more.</extracomment>
        <translation>kilograme</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A unit of length: feet.</extracomment>
        <translation>picioare</translation>
    </message>
    <message>
        <source>Metres</source>
        <extracomment>A unit of length: metres.</extracomment>
        <translation>metri</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <extracomment>A unit of length: kilometres.</extracomment>
        <translation>kilometri</translation>
    </message>
    <message>
        <source>Miles</source>
        <extracomment>A unit of length: miles.</extracomment>
        <translation>mile</translation>
    </message>
    <message>
        <source>Square Yards</source>
        <extracomment>A unit of area: square yards.</extracomment>
        <translation>iarzi pătrați</translation>
    </message>
    <message>
        <source>Square Metres</source>
        <extracomment>A unit of area: square metres.</extracomment>
        <translation>metri pătrați</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The report could not be printed: the page could not be prepared for printing.</source>
        <translation>Raportul nu a putut fi tipărit: pagina nu a putut fi pregătită pentru tipărire.</translation>
    </message>
    <message>
        <source>The report could not be printed: the CUPS library has no %1.</source>
        <extracomment>%1 is the name of a function of the CUPS library, as it stands.</extracomment>
        <translation>Raportul nu a putut fi tipărit: biblioteca CUPS nu are %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the CUPS library cannot be loaded (%1).</source>
        <extracomment>%1 is the system loader&apos;s own words, in English.</extracomment>
        <translation>Raportul nu a putut fi tipărit: biblioteca CUPS nu poate fi încărcată (%1).</translation>
    </message>
    <message>
        <source>The report could not be printed: no print service is running. Start the print service (CUPS), then print again.</source>
        <translation>Raportul nu a putut fi tipărit: nu rulează niciun serviciu de tipărire. Porniți serviciul de tipărire (CUPS), apoi tipăriți din nou.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print service did not answer in time. Wait a moment, or restart the print service, then print again.</source>
        <translation>Raportul nu a putut fi tipărit: serviciul de tipărire nu a răspuns la timp. Așteptați puțin sau reporniți serviciul de tipărire, apoi tipăriți din nou.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print service reported a problem: %1.</source>
        <extracomment>%1 is the print service&apos;s own words, without a final full stop.</extracomment>
        <translation>Raportul nu a putut fi tipărit: serviciul de tipărire a raportat o problemă: %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print service reported a problem: no answer.</source>
        <translation>Raportul nu a putut fi tipărit: serviciul de tipărire a raportat o problemă: niciun răspuns.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set up. Add a printer in the system&apos;s printer settings, then print again.</source>
        <translation>Raportul nu a putut fi tipărit: nu este configurată nicio imprimantă. Adăugați o imprimantă în setările imprimantelor din sistem, apoi tipăriți din nou.</translation>
    </message>
    <message>
        <source>The report could not be printed: the default printer %1 is not set up any more. Choose another default printer in the system&apos;s printer settings, then print again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Raportul nu a putut fi tipărit: imprimanta implicită %1 nu mai este configurată. Alegeți o altă imprimantă implicită în setările imprimantelor din sistem, apoi tipăriți din nou.</translation>
    </message>
    <message>
        <source>The report could not be printed: the default printer you chose is not set up any more. Choose another default printer in the system&apos;s printer settings, then print again.</source>
        <translation>Raportul nu a putut fi tipărit: imprimanta implicită pe care ați ales-o nu mai este configurată. Alegeți o altă imprimantă implicită în setările imprimantelor din sistem, apoi tipăriți din nou.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is chosen as the default. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>Raportul nu a putut fi tipărit: nicio imprimantă nu este aleasă ca implicită. Alegeți una în setările imprimantelor din sistem, apoi tipăriți din nou.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 is not accepting jobs. Let it accept jobs in the system&apos;s printer settings, then print again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Raportul nu a putut fi tipărit: imprimanta %1 nu acceptă lucrări. Permiteți-i să accepte lucrări în setările imprimantelor din sistem, apoi tipăriți din nou.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 is not set up any more. Choose another default printer in the system&apos;s printer settings, then print again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Raportul nu a putut fi tipărit: imprimanta %1 nu mai este configurată. Alegeți o altă imprimantă implicită în setările imprimantelor din sistem, apoi tipăriți din nou.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 did not take the report: %2.</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print service&apos;s own words without a final full stop.</extracomment>
        <translation>Raportul nu a putut fi tipărit: imprimanta %1 nu a acceptat raportul: %2.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 did not take the report: no reason given.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Raportul nu a putut fi tipărit: imprimanta %1 nu a acceptat raportul: nu s-a indicat niciun motiv.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Conversion Report</source>
        <extracomment>The report&apos;s heading, and the printed document&apos;s title as a print queue lists it.</extracomment>
        <translation>Raport de conversie</translation>
    </message>
    <message>
        <source>Drovanek</source>
        <extracomment>The report&apos;s second heading: the author&apos;s name. Keep the name.</extracomment>
        <translation>Drovanek</translation>
    </message>
</context>
<context>
    <name>Reset and exit</name>
    <message>
        <source>you love it!</source>
        <extracomment>A joke box after Reset empties the boxes: the program teases the user for using it so much. Lower case as in the original; make it a tease in your language.</extracomment>
        <translation>îți place la nebunie!</translation>
    </message>
    <message>
        <source>you can&apos;t get enough of it!</source>
        <extracomment>The title of the box that says &quot;you love it!&quot;, the same tease.</extracomment>
        <translation>nu te mai saturi!</translation>
    </message>
    <message>
        <source>Do you want it with Tamzik?</source>
        <extracomment>A joke question of the Exit Program button, answered Yes or No: Tamzik is a name (a person); keep it. Whatever the answer, the program ends.</extracomment>
        <translation>Vrei s-o faci cu Tamzik?</translation>
    </message>
    <message>
        <source>Do you love it?</source>
        <extracomment>The title of the question about Tamzik, as cheeky.</extracomment>
        <translation>Îți place, nu?</translation>
    </message>
    <message>
        <source>you make me sick!!</source>
        <extracomment>The mock-disgusted answer to Yes about Tamzik.</extracomment>
        <translation>îmi faci greață!!</translation>
    </message>
    <message>
        <source>thats disgusting</source>
        <extracomment>The title of &quot;you make me sick!!&quot;: mock disgust; the missing apostrophe is the original&apos;s own, no need to copy it.</extracomment>
        <translation>ce scârbos</translation>
    </message>
    <message>
        <source>yeah right!!</source>
        <extracomment>The disbelieving answer to No about Tamzik: sarcastic, as &quot;yeah, sure!&quot;.</extracomment>
        <translation>da, sigur că da!!</translation>
    </message>
    <message>
        <source>bollocks</source>
        <extracomment>The title of &quot;yeah right!!&quot;: rude British slang for &quot;nonsense&quot;; a mild swear word of your language that says the same.</extracomment>
        <translation>tâmpenii</translation>
    </message>
    <message>
        <source>Do you want to quit</source>
        <extracomment>The question of File &gt; Exit Program; the missing question mark is the original&apos;s own.</extracomment>
        <translation>Doriți să ieșiți din program?</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The title of &quot;Do you want to quit&quot;: a verb, to quit.</extracomment>
        <translation>Ieșire</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>This Conversion Program belongs to Drovanek, who stole it off Quillane!!</source>
        <extracomment>The first greeting, a joke: the program&apos;s author boasts that he stole it. Keep the names Drovanek and Quillane, and the cheek.</extracomment>
        <translation>Programul ăsta de conversie e al lui Drovanek, care l-a șutit de la Quillane!!</translation>
    </message>
    <message>
        <source>Please Select a Converter</source>
        <extracomment>The second greeting: choose one of the conversions.</extracomment>
        <translation>Alegeți o conversie</translation>
    </message>
</context>
</TS>
