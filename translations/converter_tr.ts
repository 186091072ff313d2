<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Application</name>
    <message>
        <source>Converter</source>
        <extracomment>The program&apos;s name, the title of its message boxes and what a screen reader calls its window.</extracomment>
        <translation>Dönüştürücü</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>print this help and exit</source>
        <translation>bu yardımı göster ve çık</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>sürüm bilgisini göster ve çık</translation>
    </message>
    <message>
        <source>show the window on this Qt platform: xcb, wayland...</source>
        <translation>pencereyi bu Qt platformunda göster: xcb, wayland...</translation>
    </message>
    <message>
        <source>draw the window in this Qt style, such as Fusion</source>
        <translation>pencereyi bu Qt stilinde çiz, örneğin Fusion</translation>
    </message>
    <message>
        <source>lay the window out from right to left</source>
        <translation>pencereyi sağdan sola yerleştir</translation>
    </message>
    <message>
        <source>Usage: converter [OPTION]...
Opens a window that converts temperatures, weights, lengths and areas, and prints
a short report of a conversion on the default printer.
</source>
        <extracomment>The head of --help. Keep &quot;converter&quot; and &quot;[OPTION]...&quot; as they are typed; keep each line within 80 characters.</extracomment>
        <translation>Kullanım: converter [OPTION]...
Sıcaklık, ağırlık, uzunluk ve alan dönüştüren bir pencere açar ve bir dönüşümün
kısa raporunu varsayılan yazıcıdan yazdırır.
</translation>
    </message>
    <message>
        <source>Qt&apos;s options for the window, such as:</source>
        <translation>Pencere için Qt seçenekleri, örneğin:</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>The placeholder for a value in --help&apos;s lines of Qt&apos;s options (&quot;-platform NAME&quot;), in capitals as your language&apos;s command-line help writes one.</extracomment>
        <translation>AD</translation>
    </message>
    <message>
        <source>Try &apos;converter --help&apos; for more information.</source>
        <extracomment>Said after a mistake on the command line; keep &quot;converter --help&quot; as it is typed.</extracomment>
        <translation>Daha fazla bilgi için “converter --help” komutunu deneyin.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen argüman “%1”.</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>Enter Digits</source>
        <extracomment>Said when a box holds no number.</extracomment>
        <translation>Bir sayı girin</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The title of the box that says &quot;Enter Digits&quot;.</extracomment>
        <translation>HATA</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>Value to convert</source>
        <extracomment>What a screen reader calls the box the value is typed in.</extracomment>
        <translation>Dönüştürülecek değer</translation>
    </message>
    <message>
        <source>Ounces</source>
        <extracomment>What a screen reader calls the box the ounces are typed in.</extracomment>
        <translation>Ons</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>What a screen reader calls the box the result is written in.</extracomment>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Oz</source>
        <extracomment>The unit above the ounces box as the window opens: ounces, abbreviated.</extracomment>
        <translation>Ons</translation>
    </message>
    <message>
        <source>Grams</source>
        <extracomment>The unit above the result box as the window opens.</extracomment>
        <translation>Gram</translation>
    </message>
    <message>
        <source>Drovanek %1</source>
        <extracomment>The author&apos;s name and the year of the program, 1999, which the program writes in the user&apos;s digits; keep the name.</extracomment>
        <translation>Drovanek %1</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>A button: convert the value.</extracomment>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>A button: empty the boxes.</extracomment>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <extracomment>A button: end the program (after a joke question).</extracomment>
        <translation>Programdan çık</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A button: print a report of the conversion.</extracomment>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Fahrenheight to Celsius</source>
        <extracomment>A conversion. The English original misspells Fahrenheit; write it as your language does.</extracomment>
        <translation>Fahrenhayttan santigrata</translation>
    </message>
    <message>
        <source>Celsius to Fahrenheight</source>
        <extracomment>A conversion. The English original misspells Fahrenheit; write it as your language does.</extracomment>
        <translation>Santigrattan fahrenhayta</translation>
    </message>
    <message>
        <source>Lbs and Ozs to grams</source>
        <extracomment>A conversion: pounds and ounces to grams.</extracomment>
        <translation>Libre ve onstan grama</translation>
    </message>
    <message>
        <source>Feet to Metres</source>
        <extracomment>A conversion: feet to metres.</extracomment>
        <translation>Fitten metreye</translation>
    </message>
    <message>
        <source>Kilometres to Metres</source>
        <extracomment>A conversion. It converts kilometres to miles, yet the original&apos;s caption says &quot;Metres&quot;: translate what the caption says.</extracomment>
        <translation>Kilometreden metreye</translation>
    </message>
    <message>
        <source>Sq.Yards to Sq. Metres</source>
        <extracomment>A conversion: square yards to square metres.</extracomment>
        <translation>Yarda kareden metrekareye</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar&apos;s one menu; &quot;&amp;&quot; marks its access key (Alt and the letter).</extracomment>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>A command of the File menu; &quot;&amp;&quot; marks its access key in the menu.</extracomment>
        <translation>&amp;Yazdır</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <extracomment>A command of the File menu; &quot;&amp;&quot; marks its access key in the menu.</extracomment>
        <translation>&amp;Programdan çık</translation>
    </message>
</context>
<context>
    <name>Counted unit</name>
    <message>
        <source>Fahrenheight</source>
        <extracomment>A unit after its number in the report&apos;s line: degrees Fahrenheit (the English original misspells it). Write one word or symbol for every number, or an ICU plural pattern over your language&apos;s plural categories, one form in braces for each, such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>fahrenhayt derece</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <extracomment>A unit after its number in the report&apos;s line: degrees Fahrenheit. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>fahrenhayt derece</translation>
    </message>
    <message>
        <source>Celsius</source>
        <extracomment>A unit after its number in the report&apos;s line: degrees Celsius. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>santigrat derece</translation>
    </message>
    <message>
        <source>Lbs</source>
        <extracomment>A unit after its number in the report&apos;s line: pounds (weight), abbreviated in English. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>libre</translation>
    </message>
    <message>
        <source>Ozs</source>
        <extracomment>A unit after its number in the report&apos;s line: ounces (weight), abbreviated in English. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>ons</translation>
    </message>
    <message>
        <source>Oz</source>
        <extracomment>The same unit as &quot;Ozs&quot;: ounces, as the window opens. Translate both alike.</extracomment>
        <translation>ons</translation>
    </message>
    <message>
        <source>grams</source>
        <extracomment>A unit after its number in the report&apos;s line: grams. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>gram</translation>
    </message>
    <message>
        <source>Grams</source>
        <extracomment>The same unit as &quot;grams&quot;, as the window opens. Translate both alike.</extracomment>
        <translation>gram</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <extracomment>A unit after its number in the report&apos;s line: kilograms. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>kilogram</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A unit after its number in the report&apos;s line: feet (length). One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>fit</translation>
    </message>
    <message>
        <source>Metres</source>
        <extracomment>A unit after its number in the report&apos;s line: metres. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>metre</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <extracomment>A unit after its number in the report&apos;s line: kilometres. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>kilometre</translation>
    </message>
    <message>
        <source>Miles</source>
        <extracomment>A unit after its number in the report&apos;s line: miles. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>mil</translation>
    </message>
    <message>
        <source>Square Yards</source>
        <extracomment>A unit after its number in the report&apos;s line: square yards. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>yarda kare</translation>
    </message>
    <message>
        <source>Square Metres</source>
        <extracomment>A unit after its number in the report&apos;s line: square metres. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>metrekare</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Converter met an error it cannot recover from and will close.

%1</source>
        <extracomment>Said before the program ends on a fault; %1 is what went wrong, in English.</extracomment>
        <translation>Dönüştürücü kurtarılamayan bir hatayla karşılaştı ve kapanacak.

%1</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>%1 %2 Is Converted into%3 %4</source>
        <extracomment>The report&apos;s line for a conversion: %1 the value, %2 its unit, %3 the result, %4 its unit, each unit in the form its number counts (context &quot;Counted unit&quot;). The English original joins the verb to the result (&quot;into100&quot;); write the sentence as your language needs it.</extracomment>
        <translation>%1 %2 %3 %4 eder</translation>
    </message>
    <message>
        <source>%1 %2%3 %4 Is Converted into%5 %6</source>
        <extracomment>The report&apos;s line for pounds and ounces: %1 the pounds, %2 their unit, %3 the ounces, %4 their unit, %5 the result, %6 its unit, each unit in the form its number counts (context &quot;Counted unit&quot;). The English original joins the pounds&apos; unit to the ounces (&quot;Lbs3&quot;) and the verb to the result (&quot;into980&quot;); write the sentence as your language needs it.</extracomment>
        <translation>%1 %2 %3 %4 toplam %5 %6 eder</translation>
    </message>
    <message>
        <source>%1 %2 Is Converted Into%3 %4</source>
        <extracomment>The report&apos;s line for a conversion: %1 the value, %2 its unit, %3 the result, %4 its unit, each unit in the form its number counts (context &quot;Counted unit&quot;). The English original capitalises &quot;Into&quot; and joins it to the result (&quot;Into3.048&quot;); write the sentence as your language needs it.</extracomment>
        <translation>%1 %2 %3 %4 eder</translation>
    </message>
    <message>
        <source>Fahrenheight</source>
        <extracomment>A unit: degrees Fahrenheit. The English original misspells it; write the unit as your language spells it.</extracomment>
        <translation>Fahrenhayt derece</translation>
    </message>
    <message>
        <source>Celsius</source>
        <extracomment>A unit: degrees Celsius.</extracomment>
        <translation>Santigrat derece</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <extracomment>A unit: degrees Fahrenheit, spelt right here.</extracomment>
        <translation>Fahrenhayt derece</translation>
    </message>
    <message>
        <source>Lbs</source>
        <extracomment>A unit: pounds (weight), abbreviated; also above the value box as the window opens.</extracomment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Ozs</source>
        <extracomment>A unit: ounces (weight), abbreviated.</extracomment>
        <translation>Ons</translation>
    </message>
    <message>
        <source>grams</source>
        <extracomment>A unit: grams, in lower case in the English original.</extracomment>
        <translation>Gram</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <extracomment>A unit: kilograms, for a result of 1000 grams or more.</extracomment>
        <translation>Kilogram</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A unit of length: feet.</extracomment>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Metres</source>
        <extracomment>A unit of length: metres.</extracomment>
        <translation>Metre</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <extracomment>A unit of length: kilometres.</extracomment>
        <translation>Kilometre</translation>
    </message>
    <message>
        <source>Miles</source>
        <extracomment>A unit of length: miles.</extracomment>
        <translation>Mil</translation>
    </message>
    <message>
        <source>Square Yards</source>
        <extracomment>A unit of area: square yards.</extracomment>
        <translation>Yarda kare</translation>
    </message>
    <message>
        <source>Square Metres</source>
        <extracomment>A unit of area: square metres.</extracomment>
        <translation>Metrekare</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The report could not be printed: the page could not be prepared for printing.</source>
        <translation>Rapor yazdırılamadı: sayfa yazdırmaya hazırlanamadı.</translation>
    </message>
    <message>
        <source>The report could not be printed: the CUPS library has no %1.</source>
        <extracomment>%1 is the name of a function of the CUPS library, as it stands.</extracomment>
        <translation>Rapor yazdırılamadı: CUPS kitaplığında %1 yok.</translation>
    </message>
    <message>
        <source>The report could not be printed: the CUPS library cannot be loaded (%1).</source>
        <extracomment>%1 is the system loader&apos;s own words, in English.</extracomment>
        <translation>Rapor yazdırılamadı: CUPS kitaplığı yüklenemiyor (%1).</translation>
    </message>
    <message>
        <source>The report could not be printed: no print service is running. Start the print service (CUPS), then print again.</source>
        <translation>Rapor yazdırılamadı: çalışan bir yazdırma hizmeti yok. Yazdırma hizmetini (CUPS) başlatın, ardından tekrar yazdırın.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print service did not answer in time. Wait a moment, or restart the print service, then print again.</source>
        <translation>Rapor yazdırılamadı: yazdırma hizmeti zamanında yanıt vermedi. Biraz bekleyin ya da yazdırma hizmetini yeniden başlatın, ardından tekrar yazdırın.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print service reported a problem: %1.</source>
        <extracomment>%1 is the print service&apos;s own words, without a final full stop.</extracomment>
        <translation>Rapor yazdırılamadı: yazdırma hizmeti bir sorun bildirdi: %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print service reported a problem: no answer.</source>
        <translation>Rapor yazdırılamadı: yazdırma hizmeti bir sorun bildirdi: yanıt yok.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set up. Add a printer in the system&apos;s printer settings, then print again.</source>
        <translation>Rapor yazdırılamadı: kurulu yazıcı yok. Sistemin yazıcı ayarlarından bir yazıcı ekleyin, ardından tekrar yazdırın.</translation>
    </message>
    <message>
        <source>The report could not be printed: the default printer %1 is not set up any more. Choose another default printer in the system&apos;s printer settings, then print again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Rapor yazdırılamadı: varsayılan yazıcı %1 artık kurulu değil. Sistemin yazıcı ayarlarından başka bir varsayılan yazıcı seçin, ardından tekrar yazdırın.</translation>
    </message>
    <message>
        <source>The report could not be printed: the default printer you chose is not set up any more. Choose another default printer in the system&apos;s printer settings, then print again.</source>
        <translation>Rapor yazdırılamadı: seçtiğiniz varsayılan yazıcı artık kurulu değil. Sistemin yazıcı ayarlarından başka bir varsayılan yazıcı seçin, ardından tekrar yazdırın.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is chosen as the default. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>Rapor yazdırılamadı: varsayılan olarak seçilmiş bir yazıcı yok. Sistemin yazıcı ayarlarından bir yazıcı seçin, ardından tekrar yazdırın.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 is not accepting jobs. Let it accept jobs in the system&apos;s printer settings, then print again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Rapor yazdırılamadı: %1 yazıcısı iş kabul etmiyor. Sistemin yazıcı ayarlarından yazıcının iş kabul etmesine izin verin, ardından tekrar yazdırın.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 is not set up any more. Choose another default printer in the system&apos;s printer settings, then print again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Rapor yazdırılamadı: %1 yazıcısı artık kurulu değil. Sistemin yazıcı ayarlarından başka bir varsayılan yazıcı seçin, ardından tekrar yazdırın.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 did not take the report: %2.</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print service&apos;s own words without a final full stop.</extracomment>
        <translation>Rapor yazdırılamadı: %1 yazıcısı raporu kabul etmedi: %2.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 did not take the report: no reason given.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Rapor yazdırılamadı: %1 yazıcısı raporu kabul etmedi: neden belirtilmedi.</translation>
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
        <translation>Dönüşüm raporu</translation>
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
        <translation>bayılıyorsun buna!</translation>
    </message>
    <message>
        <source>you can&apos;t get enough of it!</source>
        <extracomment>The title of the box that says &quot;you love it!&quot;, the same tease.</extracomment>
        <translation>bir türlü doyamıyorsun!</translation>
    </message>
    <message>
        <source>Do you want it with Tamzik?</source>
        <extracomment>A joke question of the Exit Program button, answered Yes or No: Tamzik is a name (a person); keep it. Whatever the answer, the program ends.</extracomment>
        <translation>Tamzik&apos;le ister misin?</translation>
    </message>
    <message>
        <source>Do you love it?</source>
        <extracomment>The title of the question about Tamzik, as cheeky.</extracomment>
        <translation>Buna bayılıyor musun?</translation>
    </message>
    <message>
        <source>you make me sick!!</source>
        <extracomment>The mock-disgusted answer to Yes about Tamzik.</extracomment>
        <translation>midemi bulandırıyorsun!!</translation>
    </message>
    <message>
        <source>thats disgusting</source>
        <extracomment>The title of &quot;you make me sick!!&quot;: mock disgust; the missing apostrophe is the original&apos;s own, no need to copy it.</extracomment>
        <translation>ıyy, iğrenç</translation>
    </message>
    <message>
        <source>yeah right!!</source>
        <extracomment>The disbelieving answer to No about Tamzik: sarcastic, as &quot;yeah, sure!&quot;.</extracomment>
        <translation>hadi canım!!</translation>
    </message>
    <message>
        <source>bollocks</source>
        <extracomment>The title of &quot;yeah right!!&quot;: rude British slang for &quot;nonsense&quot;; a mild swear word of your language that says the same.</extracomment>
        <translation>zırva</translation>
    </message>
    <message>
        <source>Do you want to quit</source>
        <extracomment>The question of File &gt; Exit Program; the missing question mark is the original&apos;s own.</extracomment>
        <translation>Programdan çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The title of &quot;Do you want to quit&quot;: a verb, to quit.</extracomment>
        <translation>Çık</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>This Conversion Program belongs to Drovanek, who stole it off Quillane!!</source>
        <extracomment>The first greeting, a joke: the program&apos;s author boasts that he stole it. Keep the names Drovanek and Quillane, and the cheek.</extracomment>
        <translation>Bu dönüştürme programı Drovanek&apos;in, Quillane&apos;den araklamış!!</translation>
    </message>
    <message>
        <source>Please Select a Converter</source>
        <extracomment>The second greeting: choose one of the conversions.</extracomment>
        <translation>Lütfen bir dönüşüm seçin</translation>
    </message>
</context>
</TS>
