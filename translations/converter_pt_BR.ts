<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Application</name>
    <message>
        <source>Converter</source>
        <extracomment>The program&apos;s name, the title of its message boxes and what a screen reader calls its window.</extracomment>
        <translation>Conversor</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>print this help and exit</source>
        <translation>mostrar esta ajuda e sair</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostrar a versão e sair</translation>
    </message>
    <message>
        <source>show the window on this Qt platform: xcb, wayland...</source>
        <translation>mostrar a janela nesta plataforma do Qt: xcb, wayland...</translation>
    </message>
    <message>
        <source>draw the window in this Qt style, such as Fusion</source>
        <translation>desenhar a janela neste estilo do Qt, como Fusion</translation>
    </message>
    <message>
        <source>lay the window out from right to left</source>
        <translation>dispor a janela da direita para a esquerda</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>The placeholder for a value in --help&apos;s lines of Qt&apos;s options (&quot;-platform NAME&quot;), in capitals as your language&apos;s command-line help writes one.</extracomment>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Usage: converter [OPTION]...
Opens a window that converts temperatures, weights, lengths and areas, and prints
a short report of a conversion on the default printer.
</source>
        <extracomment>The head of --help. Keep &quot;converter&quot; and &quot;[OPTION]...&quot; as they are typed; keep each line within 80 characters.</extracomment>
        <translation>Uso: converter [OPTION]...
Abre uma janela que converte temperaturas, pesos, comprimentos e áreas, e
imprime um breve relatório de uma conversão na impressora padrão.
</translation>
    </message>
    <message>
        <source>Qt&apos;s options for the window, such as:</source>
        <translation>Opções do Qt para a janela, como:</translation>
    </message>
    <message>
        <source>Try &apos;converter --help&apos; for more information.</source>
        <extracomment>Said after a mistake on the command line; keep &quot;converter --help&quot; as it is typed.</extracomment>
        <translation>Experimente “converter --help” para mais informações.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>Enter Digits</source>
        <extracomment>Said when a box holds no number.</extracomment>
        <translation>Digite números</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The title of the box that says &quot;Enter Digits&quot;.</extracomment>
        <translation>ERRO</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>Value to convert</source>
        <extracomment>What a screen reader calls the box the value is typed in.</extracomment>
        <translation>Valor a converter</translation>
    </message>
    <message>
        <source>Ounces</source>
        <extracomment>What a screen reader calls the box the ounces are typed in.</extracomment>
        <translation>Onças</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>What a screen reader calls the box the result is written in.</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Oz</source>
        <extracomment>The unit above the ounces box as the window opens: ounces, abbreviated.</extracomment>
        <translation>oz</translation>
    </message>
    <message>
        <source>Grams</source>
        <extracomment>The unit above the result box as the window opens.</extracomment>
        <translation>gramas</translation>
    </message>
    <message>
        <source>Drovanek %1</source>
        <extracomment>The author&apos;s name and the year of the program, 1999, which the program writes in the user&apos;s digits; keep the name.</extracomment>
        <translation>Drovanek %1</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>A button: convert the value.</extracomment>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>A button: empty the boxes.</extracomment>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <extracomment>A button: end the program (after a joke question).</extracomment>
        <translation>Sair do programa</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A button: print a report of the conversion.</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Fahrenheight to Celsius</source>
        <extracomment>A conversion. The English original misspells Fahrenheit; write it as your language does.</extracomment>
        <translation>Fahrenheit para Celsius</translation>
    </message>
    <message>
        <source>Celsius to Fahrenheight</source>
        <extracomment>A conversion. The English original misspells Fahrenheit; write it as your language does.</extracomment>
        <translation>Celsius para Fahrenheit</translation>
    </message>
    <message>
        <source>Lbs and Ozs to grams</source>
        <extracomment>A conversion: pounds and ounces to grams.</extracomment>
        <translation>lb e oz para gramas</translation>
    </message>
    <message>
        <source>Feet to Metres</source>
        <extracomment>A conversion: feet to metres.</extracomment>
        <translation>Pés para metros</translation>
    </message>
    <message>
        <source>Kilometres to Metres</source>
        <extracomment>A conversion. It converts kilometres to miles, yet the original&apos;s caption says &quot;Metres&quot;: translate what the caption says.</extracomment>
        <translation>Quilômetros para metros</translation>
    </message>
    <message>
        <source>Sq.Yards to Sq. Metres</source>
        <extracomment>A conversion: square yards to square metres.</extracomment>
        <translation>Jardas quadradas para metros quadrados</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar&apos;s one menu; &quot;&amp;&quot; marks its access key (Alt and the letter).</extracomment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>A command of the File menu; &quot;&amp;&quot; marks its access key in the menu.</extracomment>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <extracomment>A command of the File menu; &quot;&amp;&quot; marks its access key in the menu.</extracomment>
        <translation>&amp;Sair do programa</translation>
    </message>
</context>
<context>
    <name>Counted unit</name>
    <message>
        <source>Fahrenheight</source>
        <extracomment>A unit after its number in the report&apos;s line: degrees Fahrenheit (the English original misspells it). Write one word or symbol for every number, or an ICU plural pattern over your language&apos;s plural categories, one form in braces for each, such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {grau Fahrenheit} other {graus Fahrenheit}</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <extracomment>A unit after its number in the report&apos;s line: degrees Fahrenheit. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {grau Fahrenheit} other {graus Fahrenheit}</translation>
    </message>
    <message>
        <source>Celsius</source>
        <extracomment>A unit after its number in the report&apos;s line: degrees Celsius. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {grau Celsius} other {graus Celsius}</translation>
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
        <translation>one {grama} other {gramas}</translation>
    </message>
    <message>
        <source>Grams</source>
        <extracomment>The same unit as &quot;grams&quot;, as the window opens. Translate both alike.</extracomment>
        <translation>one {grama} other {gramas}</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <extracomment>A unit after its number in the report&apos;s line: kilograms. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {quilograma} other {quilogramas}</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A unit after its number in the report&apos;s line: feet (length). One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {pé} other {pés}</translation>
    </message>
    <message>
        <source>Metres</source>
        <extracomment>A unit after its number in the report&apos;s line: metres. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {metro} other {metros}</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <extracomment>A unit after its number in the report&apos;s line: kilometres. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {quilômetro} other {quilômetros}</translation>
    </message>
    <message>
        <source>Miles</source>
        <extracomment>A unit after its number in the report&apos;s line: miles. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {milha} other {milhas}</translation>
    </message>
    <message>
        <source>Square Yards</source>
        <extracomment>A unit after its number in the report&apos;s line: square yards. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {jarda quadrada} other {jardas quadradas}</translation>
    </message>
    <message>
        <source>Square Metres</source>
        <extracomment>A unit after its number in the report&apos;s line: square metres. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {metro quadrado} other {metros quadrados}</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Converter met an error it cannot recover from and will close.

%1</source>
        <extracomment>Said before the program ends on a fault; %1 is what went wrong, in English.</extracomment>
        <translation>O Conversor encontrou um erro do qual não consegue se recuperar e será fechado.

%1</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>%1 %2 Is Converted into%3 %4</source>
        <extracomment>The report&apos;s line for a conversion: %1 the value, %2 its unit, %3 the result, %4 its unit, each unit in the form its number counts (context &quot;Counted unit&quot;). The English original joins the verb to the result (&quot;into100&quot;); write the sentence as your language needs it.</extracomment>
        <translation>A conversão de %1 %2 dá %3 %4</translation>
    </message>
    <message>
        <source>%1 %2%3 %4 Is Converted into%5 %6</source>
        <extracomment>The report&apos;s line for pounds and ounces: %1 the pounds, %2 their unit, %3 the ounces, %4 their unit, %5 the result, %6 its unit, each unit in the form its number counts (context &quot;Counted unit&quot;). The English original joins the pounds&apos; unit to the ounces (&quot;Lbs3&quot;) and the verb to the result (&quot;into980&quot;); write the sentence as your language needs it.</extracomment>
        <translation>A conversão de %1 %2 e %3 %4 dá %5 %6</translation>
    </message>
    <message>
        <source>%1 %2 Is Converted Into%3 %4</source>
        <extracomment>The report&apos;s line for a conversion: %1 the value, %2 its unit, %3 the result, %4 its unit, each unit in the form its number counts (context &quot;Counted unit&quot;). The English original capitalises &quot;Into&quot; and joins it to the result (&quot;Into3.048&quot;); write the sentence as your language needs it.</extracomment>
        <translation>A conversão de %1 %2 dá %3 %4</translation>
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
        <translation>gramas</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <extracomment>A unit: kilograms, for a result of 1000 grams or more.</extracomment>
        <translation>quilogramas</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A unit of length: feet.</extracomment>
        <translation>pés</translation>
    </message>
    <message>
        <source>Metres</source>
        <extracomment>A unit of length: metres.</extracomment>
        <translation>metros</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <extracomment>A unit of length: kilometres.</extracomment>
        <translation>quilômetros</translation>
    </message>
    <message>
        <source>Miles</source>
        <extracomment>A unit of length: miles.</extracomment>
        <translation>milhas</translation>
    </message>
    <message>
        <source>Square Yards</source>
        <extracomment>A unit of area: square yards.</extracomment>
        <translation>jardas quadradas</translation>
    </message>
    <message>
        <source>Square Metres</source>
        <extracomment>A unit of area: square metres.</extracomment>
        <translation>metros quadrados</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The report could not be printed: the page could not be prepared for printing.</source>
        <translation>Não foi possível imprimir o relatório: não foi possível preparar a página para impressão.</translation>
    </message>
    <message>
        <source>The report could not be printed: the CUPS library has no %1.</source>
        <extracomment>%1 is the name of a function of the CUPS library, as it stands.</extracomment>
        <translation>Não foi possível imprimir o relatório: a biblioteca do CUPS não tem %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the CUPS library cannot be loaded (%1).</source>
        <extracomment>%1 is the system loader&apos;s own words, in English.</extracomment>
        <translation>Não foi possível imprimir o relatório: não é possível carregar a biblioteca do CUPS (%1).</translation>
    </message>
    <message>
        <source>The report could not be printed: no print service is running. Start the print service (CUPS), then print again.</source>
        <translation>Não foi possível imprimir o relatório: nenhum serviço de impressão está em execução. Inicie o serviço de impressão (CUPS) e imprima novamente.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print service did not answer in time. Wait a moment, or restart the print service, then print again.</source>
        <translation>Não foi possível imprimir o relatório: o serviço de impressão não respondeu a tempo. Aguarde um momento ou reinicie o serviço de impressão e imprima novamente.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print service reported a problem: %1.</source>
        <extracomment>%1 is the print service&apos;s own words, without a final full stop.</extracomment>
        <translation>Não foi possível imprimir o relatório: o serviço de impressão relatou um problema: %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print service reported a problem: no answer.</source>
        <translation>Não foi possível imprimir o relatório: o serviço de impressão relatou um problema: sem resposta.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set up. Add a printer in the system&apos;s printer settings, then print again.</source>
        <translation>Não foi possível imprimir o relatório: nenhuma impressora está configurada. Adicione uma impressora nas configurações de impressoras do sistema e imprima novamente.</translation>
    </message>
    <message>
        <source>The report could not be printed: the default printer %1 is not set up any more. Choose another default printer in the system&apos;s printer settings, then print again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Não foi possível imprimir o relatório: a impressora padrão %1 não está mais configurada. Escolha outra impressora padrão nas configurações de impressoras do sistema e imprima novamente.</translation>
    </message>
    <message>
        <source>The report could not be printed: the default printer you chose is not set up any more. Choose another default printer in the system&apos;s printer settings, then print again.</source>
        <translation>Não foi possível imprimir o relatório: a impressora padrão que você escolheu não está mais configurada. Escolha outra impressora padrão nas configurações de impressoras do sistema e imprima novamente.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is chosen as the default. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>Não foi possível imprimir o relatório: nenhuma impressora foi escolhida como padrão. Escolha uma nas configurações de impressoras do sistema e imprima novamente.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 is not accepting jobs. Let it accept jobs in the system&apos;s printer settings, then print again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Não foi possível imprimir o relatório: a impressora %1 não está aceitando trabalhos. Permita que ela aceite trabalhos nas configurações de impressoras do sistema e imprima novamente.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 is not set up any more. Choose another default printer in the system&apos;s printer settings, then print again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Não foi possível imprimir o relatório: a impressora %1 não está mais configurada. Escolha outra impressora padrão nas configurações de impressoras do sistema e imprima novamente.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 did not take the report: %2.</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print service&apos;s own words without a final full stop.</extracomment>
        <translation>Não foi possível imprimir o relatório: a impressora %1 não aceitou o relatório: %2.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 did not take the report: no reason given.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Não foi possível imprimir o relatório: a impressora %1 não aceitou o relatório: nenhum motivo informado.</translation>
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
        <translation>Relatório de conversão</translation>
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
        <translation>que vício, hein!</translation>
    </message>
    <message>
        <source>you can&apos;t get enough of it!</source>
        <extracomment>The title of the box that says &quot;you love it!&quot;, the same tease.</extracomment>
        <translation>você não se cansa nunca!</translation>
    </message>
    <message>
        <source>Do you want it with Tamzik?</source>
        <extracomment>A joke question of the Exit Program button, answered Yes or No: Tamzik is a name (a person); keep it. Whatever the answer, the program ends.</extracomment>
        <translation>Quer fazer com Tamzik?</translation>
    </message>
    <message>
        <source>Do you love it?</source>
        <extracomment>The title of the question about Tamzik, as cheeky.</extracomment>
        <translation>Tá gostando, é?</translation>
    </message>
    <message>
        <source>you make me sick!!</source>
        <extracomment>The mock-disgusted answer to Yes about Tamzik.</extracomment>
        <translation>você me dá nojo!!</translation>
    </message>
    <message>
        <source>thats disgusting</source>
        <extracomment>The title of &quot;you make me sick!!&quot;: mock disgust; the missing apostrophe is the original&apos;s own, no need to copy it.</extracomment>
        <translation>que nojeira</translation>
    </message>
    <message>
        <source>yeah right!!</source>
        <extracomment>The disbelieving answer to No about Tamzik: sarcastic, as &quot;yeah, sure!&quot;.</extracomment>
        <translation>ah, tá bom!!</translation>
    </message>
    <message>
        <source>bollocks</source>
        <extracomment>The title of &quot;yeah right!!&quot;: rude British slang for &quot;nonsense&quot;; a mild swear word of your language that says the same.</extracomment>
        <translation>uma ova</translation>
    </message>
    <message>
        <source>Do you want to quit</source>
        <extracomment>The question of File &gt; Exit Program; the missing question mark is the original&apos;s own.</extracomment>
        <translation>Deseja sair do programa?</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The title of &quot;Do you want to quit&quot;: a verb, to quit.</extracomment>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>This Conversion Program belongs to Drovanek, who stole it off Quillane!!</source>
        <extracomment>The first greeting, a joke: the program&apos;s author boasts that he stole it. Keep the names Drovanek and Quillane, and the cheek.</extracomment>
        <translation>Este programa de conversão pertence a Drovanek, que o afanou de Quillane!!</translation>
    </message>
    <message>
        <source>Please Select a Converter</source>
        <extracomment>The second greeting: choose one of the conversions.</extracomment>
        <translation>Selecione uma conversão, por favor</translation>
    </message>
</context>
</TS>
