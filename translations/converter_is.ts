<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="is">
<context>
    <name>Application</name>
    <message>
        <source>Converter</source>
        <extracomment>The program&apos;s name, the title of its message boxes and what a screen reader calls its window.</extracomment>
        <translation>Umreiknari</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>print this help and exit</source>
        <translation>birta þessa hjálp og hætta</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>birta útgáfunúmerið og hætta</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>The placeholder for a value in --help&apos;s lines of Qt&apos;s options (&quot;-platform NAME&quot;), in capitals as your language&apos;s command-line help writes one.</extracomment>
        <translation>NAFN</translation>
    </message>
    <message>
        <source>show the window on this Qt platform: xcb, wayland...</source>
        <translation>sýna gluggann á þessu Qt-kerfi: xcb, wayland...</translation>
    </message>
    <message>
        <source>draw the window in this Qt style, such as Fusion</source>
        <translation>teikna gluggann í þessum Qt-stíl, t.d. Fusion</translation>
    </message>
    <message>
        <source>lay the window out from right to left</source>
        <translation>raða glugganum upp frá hægri til vinstri</translation>
    </message>
    <message>
        <source>Usage: converter [OPTION]...
Opens a window that converts temperatures, weights, lengths and areas, and prints
a short report of a conversion on the default printer.
</source>
        <extracomment>The head of --help. Keep &quot;converter&quot; and &quot;[OPTION]...&quot; as they are typed; keep each line within 80 characters.</extracomment>
        <translation>Notkun: converter [OPTION]...
Opnar glugga sem umreiknar hitastig, þyngd, lengd og flatarmál og prentar
stutta skýrslu um umreikning á sjálfgefna prentarann.
</translation>
    </message>
    <message>
        <source>Qt&apos;s options for the window, such as:</source>
        <translation>Rofar Qt fyrir gluggann, svo sem:</translation>
    </message>
    <message>
        <source>Try &apos;converter --help&apos; for more information.</source>
        <extracomment>Said after a mistake on the command line; keep &quot;converter --help&quot; as it is typed.</extracomment>
        <translation>Reyndu „converter --help“ til að fá frekari upplýsingar.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Óvænt viðfang „%1“.</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>Enter Digits</source>
        <extracomment>Said when a box holds no number.</extracomment>
        <translation>Sláðu inn tölu</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The title of the box that says &quot;Enter Digits&quot;.</extracomment>
        <translation>VILLA</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>Value to convert</source>
        <extracomment>What a screen reader calls the box the value is typed in.</extracomment>
        <translation>Gildi til að umreikna</translation>
    </message>
    <message>
        <source>Ounces</source>
        <extracomment>What a screen reader calls the box the ounces are typed in.</extracomment>
        <translation>Únsur</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>What a screen reader calls the box the result is written in.</extracomment>
        <translation>Niðurstaða</translation>
    </message>
    <message>
        <source>Oz</source>
        <extracomment>The unit above the ounces box as the window opens: ounces, abbreviated.</extracomment>
        <translation>Únsur</translation>
    </message>
    <message>
        <source>Grams</source>
        <extracomment>The unit above the result box as the window opens.</extracomment>
        <translation>Grömm</translation>
    </message>
    <message>
        <source>Drovanek %1</source>
        <extracomment>The author&apos;s name and the year of the program, 1999, which the program writes in the user&apos;s digits; keep the name.</extracomment>
        <translation>Drovanek %1</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>A button: convert the value.</extracomment>
        <translation>Umreikna</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>A button: empty the boxes.</extracomment>
        <translation>Hreinsa</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <extracomment>A button: end the program (after a joke question).</extracomment>
        <translation>Loka forritinu</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A button: print a report of the conversion.</extracomment>
        <translation>Prenta</translation>
    </message>
    <message>
        <source>Fahrenheight to Celsius</source>
        <extracomment>A conversion. The English original misspells Fahrenheit; write it as your language does.</extracomment>
        <translation>Fahrenheit í Celsíus</translation>
    </message>
    <message>
        <source>Celsius to Fahrenheight</source>
        <extracomment>A conversion. The English original misspells Fahrenheit; write it as your language does.</extracomment>
        <translation>Celsíus í Fahrenheit</translation>
    </message>
    <message>
        <source>Lbs and Ozs to grams</source>
        <extracomment>A conversion: pounds and ounces to grams.</extracomment>
        <translation>Pund og únsur í grömm</translation>
    </message>
    <message>
        <source>Feet to Metres</source>
        <extracomment>A conversion: feet to metres.</extracomment>
        <translation>Fet í metra</translation>
    </message>
    <message>
        <source>Kilometres to Metres</source>
        <extracomment>A conversion. It converts kilometres to miles, yet the original&apos;s caption says &quot;Metres&quot;: translate what the caption says.</extracomment>
        <translation>Kílómetrar í metra</translation>
    </message>
    <message>
        <source>Sq.Yards to Sq. Metres</source>
        <extracomment>A conversion: square yards to square metres.</extracomment>
        <translation>Ferjardar í fermetra</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar&apos;s one menu; &quot;&amp;&quot; marks its access key (Alt and the letter).</extracomment>
        <translation>&amp;Skrá</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>A command of the File menu; &quot;&amp;&quot; marks its access key in the menu.</extracomment>
        <translation>&amp;Prenta</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <extracomment>A command of the File menu; &quot;&amp;&quot; marks its access key in the menu.</extracomment>
        <translation>&amp;Loka forritinu</translation>
    </message>
</context>
<context>
    <name>Counted unit</name>
    <message>
        <source>Fahrenheight</source>
        <extracomment>A unit after its number in the report&apos;s line: degrees Fahrenheit (the English original misspells it). Write one word or symbol for every number, or an ICU plural pattern over your language&apos;s plural categories, one form in braces for each, such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>stig á Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <extracomment>A unit after its number in the report&apos;s line: degrees Fahrenheit. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>stig á Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <extracomment>A unit after its number in the report&apos;s line: degrees Celsius. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>stig á Celsíus</translation>
    </message>
    <message>
        <source>Lbs</source>
        <extracomment>A unit after its number in the report&apos;s line: pounds (weight), abbreviated in English. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>pund</translation>
    </message>
    <message>
        <source>Ozs</source>
        <extracomment>A unit after its number in the report&apos;s line: ounces (weight), abbreviated in English. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {únsa} other {únsur}</translation>
    </message>
    <message>
        <source>Oz</source>
        <extracomment>The same unit as &quot;Ozs&quot;: ounces, as the window opens. Translate both alike.</extracomment>
        <translation>one {únsa} other {únsur}</translation>
    </message>
    <message>
        <source>grams</source>
        <extracomment>A unit after its number in the report&apos;s line: grams. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {gramm} other {grömm}</translation>
    </message>
    <message>
        <source>Grams</source>
        <extracomment>The same unit as &quot;grams&quot;, as the window opens. Translate both alike.</extracomment>
        <translation>one {gramm} other {grömm}</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <extracomment>A unit after its number in the report&apos;s line: kilograms. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {kílógramm} other {kílógrömm}</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A unit after its number in the report&apos;s line: feet (length). One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>fet</translation>
    </message>
    <message>
        <source>Metres</source>
        <extracomment>A unit after its number in the report&apos;s line: metres. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {metri} other {metrar}</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <extracomment>A unit after its number in the report&apos;s line: kilometres. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {kílómetri} other {kílómetrar}</translation>
    </message>
    <message>
        <source>Miles</source>
        <extracomment>A unit after its number in the report&apos;s line: miles. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {míla} other {mílur}</translation>
    </message>
    <message>
        <source>Square Yards</source>
        <extracomment>A unit after its number in the report&apos;s line: square yards. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {ferjard} other {ferjardar}</translation>
    </message>
    <message>
        <source>Square Metres</source>
        <extracomment>A unit after its number in the report&apos;s line: square metres. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {fermetri} other {fermetrar}</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Converter met an error it cannot recover from and will close.

%1</source>
        <extracomment>Said before the program ends on a fault; %1 is what went wrong, in English.</extracomment>
        <translation>Upp kom villa sem Umreiknari ræður ekki við, og forritinu verður lokað.

%1</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>%1 %2 Is Converted into%3 %4</source>
        <extracomment>The report&apos;s line for a conversion: %1 the value, %2 its unit, %3 the result, %4 its unit, each unit in the form its number counts (context &quot;Counted unit&quot;). The English original joins the verb to the result (&quot;into100&quot;); write the sentence as your language needs it.</extracomment>
        <translation>%1 %2 = %3 %4</translation>
    </message>
    <message>
        <source>%1 %2%3 %4 Is Converted into%5 %6</source>
        <extracomment>The report&apos;s line for pounds and ounces: %1 the pounds, %2 their unit, %3 the ounces, %4 their unit, %5 the result, %6 its unit, each unit in the form its number counts (context &quot;Counted unit&quot;). The English original joins the pounds&apos; unit to the ounces (&quot;Lbs3&quot;) and the verb to the result (&quot;into980&quot;); write the sentence as your language needs it.</extracomment>
        <translation>%1 %2 og %3 %4 = %5 %6</translation>
    </message>
    <message>
        <source>%1 %2 Is Converted Into%3 %4</source>
        <extracomment>The report&apos;s line for a conversion: %1 the value, %2 its unit, %3 the result, %4 its unit, each unit in the form its number counts (context &quot;Counted unit&quot;). The English original capitalises &quot;Into&quot; and joins it to the result (&quot;Into3.048&quot;); write the sentence as your language needs it.</extracomment>
        <translation>%1 %2 = %3 %4</translation>
    </message>
    <message>
        <source>Fahrenheight</source>
        <extracomment>A unit: degrees Fahrenheit. The English original misspells it; write the unit as your language spells it.</extracomment>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <extracomment>A unit: degrees Celsius.</extracomment>
        <translation>Celsíus</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <extracomment>A unit: degrees Fahrenheit, spelt right here.</extracomment>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Lbs</source>
        <extracomment>A unit: pounds (weight), abbreviated; also above the value box as the window opens.</extracomment>
        <translation>Pund</translation>
    </message>
    <message>
        <source>Ozs</source>
        <extracomment>A unit: ounces (weight), abbreviated.</extracomment>
        <translation>Únsur</translation>
    </message>
    <message>
        <source>grams</source>
        <extracomment>A unit: grams, in lower case in the English original.</extracomment>
        <translation>Grömm</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <extracomment>A unit: kilograms, for a result of 1000 grams or more.</extracomment>
        <translation>Kílógrömm</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A unit of length: feet.</extracomment>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Metres</source>
        <extracomment>A unit of length: metres.</extracomment>
        <translation>Metrar</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <extracomment>A unit of length: kilometres.</extracomment>
        <translation>Kílómetrar</translation>
    </message>
    <message>
        <source>Miles</source>
        <extracomment>A unit of length: miles.</extracomment>
        <translation>Mílur</translation>
    </message>
    <message>
        <source>Square Yards</source>
        <extracomment>A unit of area: square yards.</extracomment>
        <translation>Ferjardar</translation>
    </message>
    <message>
        <source>Square Metres</source>
        <extracomment>A unit of area: square metres.</extracomment>
        <translation>Fermetrar</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The report could not be printed: the CUPS library has no %1.</source>
        <extracomment>%1 is the name of a function of the CUPS library, as it stands.</extracomment>
        <translation>Ekki tókst að prenta skýrsluna: %1 vantar í CUPS-safnið.</translation>
    </message>
    <message>
        <source>The report could not be printed: the CUPS library cannot be loaded (%1).</source>
        <extracomment>%1 is the system loader&apos;s own words, in English.</extracomment>
        <translation>Ekki tókst að prenta skýrsluna: ekki er hægt að hlaða inn CUPS-safninu (%1).</translation>
    </message>
    <message>
        <source>The report could not be printed: no print service is running. Start the print service (CUPS), then print again.</source>
        <translation>Ekki tókst að prenta skýrsluna: engin prentþjónusta er í gangi. Ræstu prentþjónustuna (CUPS) og prentaðu svo aftur.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print service did not answer in time. Wait a moment, or restart the print service, then print again.</source>
        <translation>Ekki tókst að prenta skýrsluna: prentþjónustan svaraði ekki í tæka tíð. Bíddu aðeins eða endurræstu prentþjónustuna og prentaðu svo aftur.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print service reported a problem: no answer.</source>
        <translation>Ekki tókst að prenta skýrsluna: prentþjónustan tilkynnti vandamál: ekkert svar.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print service reported a problem: %1.</source>
        <extracomment>%1 is the print service&apos;s own words, without a final full stop.</extracomment>
        <translation>Ekki tókst að prenta skýrsluna: prentþjónustan tilkynnti vandamál: %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set up. Add a printer in the system&apos;s printer settings, then print again.</source>
        <translation>Ekki tókst að prenta skýrsluna: enginn prentari hefur verið settur upp. Bættu við prentara í prentarastillingum kerfisins og prentaðu svo aftur.</translation>
    </message>
    <message>
        <source>The report could not be printed: the default printer %1 is not set up any more. Choose another default printer in the system&apos;s printer settings, then print again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Ekki tókst að prenta skýrsluna: sjálfgefni prentarinn %1 er ekki lengur uppsettur. Veldu annan sjálfgefinn prentara í prentarastillingum kerfisins og prentaðu svo aftur.</translation>
    </message>
    <message>
        <source>The report could not be printed: the default printer you chose is not set up any more. Choose another default printer in the system&apos;s printer settings, then print again.</source>
        <translation>Ekki tókst að prenta skýrsluna: sjálfgefni prentarinn sem þú valdir er ekki lengur uppsettur. Veldu annan sjálfgefinn prentara í prentarastillingum kerfisins og prentaðu svo aftur.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is chosen as the default. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>Ekki tókst að prenta skýrsluna: enginn prentari hefur verið valinn sem sjálfgefinn. Veldu prentara í prentarastillingum kerfisins og prentaðu svo aftur.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 is not accepting jobs. Let it accept jobs in the system&apos;s printer settings, then print again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Ekki tókst að prenta skýrsluna: prentarinn %1 tekur ekki við verkum. Leyfðu honum að taka við verkum í prentarastillingum kerfisins og prentaðu svo aftur.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 is not set up any more. Choose another default printer in the system&apos;s printer settings, then print again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Ekki tókst að prenta skýrsluna: prentarinn %1 er ekki lengur uppsettur. Veldu annan sjálfgefinn prentara í prentarastillingum kerfisins og prentaðu svo aftur.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 did not take the report: no reason given.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Ekki tókst að prenta skýrsluna: prentarinn %1 tók ekki við skýrslunni og gaf enga ástæðu.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 did not take the report: %2.</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print service&apos;s own words without a final full stop.</extracomment>
        <translation>Ekki tókst að prenta skýrsluna: prentarinn %1 tók ekki við skýrslunni: %2.</translation>
    </message>
    <message>
        <source>The report could not be printed: the page could not be prepared for printing.</source>
        <translation>Ekki tókst að prenta skýrsluna: ekki var hægt að undirbúa síðuna fyrir prentun.</translation>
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
        <translation>Umreikningsskýrsla</translation>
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
        <translation>þú elskar þetta!</translation>
    </message>
    <message>
        <source>you can&apos;t get enough of it!</source>
        <extracomment>The title of the box that says &quot;you love it!&quot;, the same tease.</extracomment>
        <translation>þú færð aldrei nóg!</translation>
    </message>
    <message>
        <source>Do you want it with Tamzik?</source>
        <extracomment>A joke question of the Exit Program button, answered Yes or No: Tamzik is a name (a person); keep it. Whatever the answer, the program ends.</extracomment>
        <translation>Viltu gera það með Tamzik?</translation>
    </message>
    <message>
        <source>Do you love it?</source>
        <extracomment>The title of the question about Tamzik, as cheeky.</extracomment>
        <translation>Fílarðu þetta?</translation>
    </message>
    <message>
        <source>you make me sick!!</source>
        <extracomment>The mock-disgusted answer to Yes about Tamzik.</extracomment>
        <translation>mér býður við þér!!</translation>
    </message>
    <message>
        <source>thats disgusting</source>
        <extracomment>The title of &quot;you make me sick!!&quot;: mock disgust; the missing apostrophe is the original&apos;s own, no need to copy it.</extracomment>
        <translation>oj, en ógeðslegt</translation>
    </message>
    <message>
        <source>yeah right!!</source>
        <extracomment>The disbelieving answer to No about Tamzik: sarcastic, as &quot;yeah, sure!&quot;.</extracomment>
        <translation>já, einmitt!!</translation>
    </message>
    <message>
        <source>bollocks</source>
        <extracomment>The title of &quot;yeah right!!&quot;: rude British slang for &quot;nonsense&quot;; a mild swear word of your language that says the same.</extracomment>
        <translation>kjaftæði</translation>
    </message>
    <message>
        <source>Do you want to quit</source>
        <extracomment>The question of File &gt; Exit Program; the missing question mark is the original&apos;s own.</extracomment>
        <translation>Viltu loka forritinu?</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The title of &quot;Do you want to quit&quot;: a verb, to quit.</extracomment>
        <translation>Hætta</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>This Conversion Program belongs to Drovanek, who stole it off Quillane!!</source>
        <extracomment>The first greeting, a joke: the program&apos;s author boasts that he stole it. Keep the names Drovanek and Quillane, and the cheek.</extracomment>
        <translation>Drovanek á þetta umreikningsforrit – og stal því frá Quillane!!</translation>
    </message>
    <message>
        <source>Please Select a Converter</source>
        <extracomment>The second greeting: choose one of the conversions.</extracomment>
        <translation>Veldu umreikning</translation>
    </message>
</context>
</TS>
