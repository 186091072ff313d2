<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>show the window on this Qt platform: xcb, wayland...</source>
        <translation>mostrar la ventana en esta plataforma de Qt: xcb, wayland...</translation>
    </message>
    <message>
        <source>draw the window in this Qt style, such as Fusion</source>
        <translation>dibujar la ventana con este estilo de Qt, como Fusion</translation>
    </message>
    <message>
        <source>lay the window out from right to left</source>
        <translation>disponer la ventana de derecha a izquierda</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>The placeholder for a value in --help&apos;s lines of Qt&apos;s options (&quot;-platform NAME&quot;), in capitals as your language&apos;s command-line help writes one.</extracomment>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>Usage: converter [OPTION]...
Opens a window that converts temperatures, weights, lengths and areas, and prints
a short report of a conversion on the default printer.
</source>
        <extracomment>The head of --help. Keep &quot;converter&quot; and &quot;[OPTION]...&quot; as they are typed; keep each line within 80 characters.</extracomment>
        <translation>Uso: converter [OPTION]...
Abre una ventana que convierte temperaturas, pesos, longitudes y superficies, e
imprime un breve informe de una conversión en la impresora predeterminada.
</translation>
    </message>
    <message>
        <source>Qt&apos;s options for the window, such as:</source>
        <translation>Opciones de Qt para la ventana, como:</translation>
    </message>
    <message>
        <source>Try &apos;converter --help&apos; for more information.</source>
        <extracomment>Said after a mistake on the command line; keep &quot;converter --help&quot; as it is typed.</extracomment>
        <translation>Pruebe «converter --help» para más información.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>Enter Digits</source>
        <extracomment>Said when a box holds no number.</extracomment>
        <translation>Escriba dígitos</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The title of the box that says &quot;Enter Digits&quot;.</extracomment>
        <translation>ERROR</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>Value to convert</source>
        <extracomment>What a screen reader calls the box the value is typed in.</extracomment>
        <translation>Valor que convertir</translation>
    </message>
    <message>
        <source>Ounces</source>
        <extracomment>What a screen reader calls the box the ounces are typed in.</extracomment>
        <translation>Onzas</translation>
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
        <translation>gramos</translation>
    </message>
    <message>
        <source>Drovanek %1</source>
        <extracomment>The author&apos;s name and the year of the program, 1999, which the program writes in the user&apos;s digits; keep the name.</extracomment>
        <translation>Drovanek %1</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>A button: convert the value.</extracomment>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>A button: empty the boxes.</extracomment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <extracomment>A button: end the program (after a joke question).</extracomment>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A button: print a report of the conversion.</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Fahrenheight to Celsius</source>
        <extracomment>A conversion. The English original misspells Fahrenheit; write it as your language does.</extracomment>
        <translation>Fahrenheit a Celsius</translation>
    </message>
    <message>
        <source>Celsius to Fahrenheight</source>
        <extracomment>A conversion. The English original misspells Fahrenheit; write it as your language does.</extracomment>
        <translation>Celsius a Fahrenheit</translation>
    </message>
    <message>
        <source>Lbs and Ozs to grams</source>
        <extracomment>A conversion: pounds and ounces to grams.</extracomment>
        <translation>lb y oz a gramos</translation>
    </message>
    <message>
        <source>Feet to Metres</source>
        <extracomment>A conversion: feet to metres.</extracomment>
        <translation>Pies a metros</translation>
    </message>
    <message>
        <source>Kilometres to Metres</source>
        <extracomment>A conversion. It converts kilometres to miles, yet the original&apos;s caption says &quot;Metres&quot;: translate what the caption says.</extracomment>
        <translation>Kilómetros a metros</translation>
    </message>
    <message>
        <source>Sq.Yards to Sq. Metres</source>
        <extracomment>A conversion: square yards to square metres.</extracomment>
        <translation>Yardas cuadradas a metros cuadrados</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar&apos;s one menu; &quot;&amp;&quot; marks its access key (Alt and the letter).</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>A command of the File menu; &quot;&amp;&quot; marks its access key in the menu.</extracomment>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <extracomment>A command of the File menu; &quot;&amp;&quot; marks its access key in the menu.</extracomment>
        <translation>&amp;Salir del programa</translation>
    </message>
</context>
<context>
    <name>Counted unit</name>
    <message>
        <source>Fahrenheight</source>
        <extracomment>A unit after its number in the report&apos;s line: degrees Fahrenheit (the English original misspells it). Write one word or symbol for every number, or an ICU plural pattern over your language&apos;s plural categories, one form in braces for each, such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {grado Fahrenheit} other {grados Fahrenheit}</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <extracomment>A unit after its number in the report&apos;s line: degrees Fahrenheit. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {grado Fahrenheit} other {grados Fahrenheit}</translation>
    </message>
    <message>
        <source>Celsius</source>
        <extracomment>A unit after its number in the report&apos;s line: degrees Celsius. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {grado Celsius} other {grados Celsius}</translation>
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
        <translation>one {gramo} other {gramos}</translation>
    </message>
    <message>
        <source>Grams</source>
        <extracomment>The same unit as &quot;grams&quot;, as the window opens. Translate both alike.</extracomment>
        <translation>one {gramo} other {gramos}</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <extracomment>A unit after its number in the report&apos;s line: kilograms. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {kilogramo} other {kilogramos}</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A unit after its number in the report&apos;s line: feet (length). One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {pie} other {pies}</translation>
    </message>
    <message>
        <source>Metres</source>
        <extracomment>A unit after its number in the report&apos;s line: metres. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {metro} other {metros}</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <extracomment>A unit after its number in the report&apos;s line: kilometres. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {kilómetro} other {kilómetros}</translation>
    </message>
    <message>
        <source>Miles</source>
        <extracomment>A unit after its number in the report&apos;s line: miles. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {milla} other {millas}</translation>
    </message>
    <message>
        <source>Square Yards</source>
        <extracomment>A unit after its number in the report&apos;s line: square yards. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {yarda cuadrada} other {yardas cuadradas}</translation>
    </message>
    <message>
        <source>Square Metres</source>
        <extracomment>A unit after its number in the report&apos;s line: square metres. One word or symbol for every number, or a plural pattern such as &quot;one {pied} other {pieds}&quot;.</extracomment>
        <translation>one {metro cuadrado} other {metros cuadrados}</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Converter met an error it cannot recover from and will close.

%1</source>
        <extracomment>Said before the program ends on a fault; %1 is what went wrong, in English.</extracomment>
        <translation>El Conversor ha encontrado un error del que no puede recuperarse y se cerrará.

%1</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>%1 %2 Is Converted into%3 %4</source>
        <extracomment>The report&apos;s line for a conversion: %1 the value, %2 its unit, %3 the result, %4 its unit, each unit in the form its number counts (context &quot;Counted unit&quot;). The English original joins the verb to the result (&quot;into100&quot;); write the sentence as your language needs it.</extracomment>
        <translation>La conversión de %1 %2 da %3 %4</translation>
    </message>
    <message>
        <source>%1 %2%3 %4 Is Converted into%5 %6</source>
        <extracomment>The report&apos;s line for pounds and ounces: %1 the pounds, %2 their unit, %3 the ounces, %4 their unit, %5 the result, %6 its unit, each unit in the form its number counts (context &quot;Counted unit&quot;). The English original joins the pounds&apos; unit to the ounces (&quot;Lbs3&quot;) and the verb to the result (&quot;into980&quot;); write the sentence as your language needs it.</extracomment>
        <translation>La conversión de %1 %2 y %3 %4 da %5 %6</translation>
    </message>
    <message>
        <source>%1 %2 Is Converted Into%3 %4</source>
        <extracomment>The report&apos;s line for a conversion: %1 the value, %2 its unit, %3 the result, %4 its unit, each unit in the form its number counts (context &quot;Counted unit&quot;). The English original capitalises &quot;Into&quot; and joins it to the result (&quot;Into3.048&quot;); write the sentence as your language needs it.</extracomment>
        <translation>La conversión de %1 %2 da %3 %4</translation>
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
        <translation>gramos</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <extracomment>A unit: kilograms, for a result of 1000 grams or more.</extracomment>
        <translation>kilogramos</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>A unit of length: feet.</extracomment>
        <translation>pies</translation>
    </message>
    <message>
        <source>Metres</source>
        <extracomment>A unit of length: metres.</extracomment>
        <translation>metros</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <extracomment>A unit of length: kilometres.</extracomment>
        <translation>kilómetros</translation>
    </message>
    <message>
        <source>Miles</source>
        <extracomment>A unit of length: miles.</extracomment>
        <translation>millas</translation>
    </message>
    <message>
        <source>Square Yards</source>
        <extracomment>A unit of area: square yards.</extracomment>
        <translation>yardas cuadradas</translation>
    </message>
    <message>
        <source>Square Metres</source>
        <extracomment>A unit of area: square metres.</extracomment>
        <translation>metros cuadrados</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The report could not be printed: the page could not be prepared for printing.</source>
        <translation>No se ha podido imprimir el informe: no se ha podido preparar la página para imprimirla.</translation>
    </message>
    <message>
        <source>The report could not be printed: the CUPS library has no %1.</source>
        <extracomment>%1 is the name of a function of the CUPS library, as it stands.</extracomment>
        <translation>No se ha podido imprimir el informe: a la biblioteca de CUPS le falta %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the CUPS library cannot be loaded (%1).</source>
        <extracomment>%1 is the system loader&apos;s own words, in English.</extracomment>
        <translation>No se ha podido imprimir el informe: no se puede cargar la biblioteca de CUPS (%1).</translation>
    </message>
    <message>
        <source>The report could not be printed: no print service is running. Start the print service (CUPS), then print again.</source>
        <translation>No se ha podido imprimir el informe: no hay ningún servicio de impresión en ejecución. Inicie el servicio de impresión (CUPS) y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print service did not answer in time. Wait a moment, or restart the print service, then print again.</source>
        <translation>No se ha podido imprimir el informe: el servicio de impresión no ha respondido a tiempo. Espere un momento o reinicie el servicio de impresión y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print service reported a problem: %1.</source>
        <extracomment>%1 is the print service&apos;s own words, without a final full stop.</extracomment>
        <translation>No se ha podido imprimir el informe: el servicio de impresión ha notificado un problema: %1.</translation>
    </message>
    <message>
        <source>The report could not be printed: the print service reported a problem: no answer.</source>
        <translation>No se ha podido imprimir el informe: el servicio de impresión ha notificado un problema: sin respuesta.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set up. Add a printer in the system&apos;s printer settings, then print again.</source>
        <translation>No se ha podido imprimir el informe: no hay ninguna impresora configurada. Agregue una impresora en la configuración de impresoras del sistema y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>The report could not be printed: the default printer %1 is not set up any more. Choose another default printer in the system&apos;s printer settings, then print again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>No se ha podido imprimir el informe: la impresora predeterminada %1 ya no está configurada. Elija otra impresora predeterminada en la configuración de impresoras del sistema y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>The report could not be printed: the default printer you chose is not set up any more. Choose another default printer in the system&apos;s printer settings, then print again.</source>
        <translation>No se ha podido imprimir el informe: la impresora predeterminada que eligió ya no está configurada. Elija otra impresora predeterminada en la configuración de impresoras del sistema y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is chosen as the default. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>No se ha podido imprimir el informe: no se ha elegido ninguna impresora predeterminada. Elija una en la configuración de impresoras del sistema y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 is not accepting jobs. Let it accept jobs in the system&apos;s printer settings, then print again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>No se ha podido imprimir el informe: la impresora %1 no acepta trabajos. Permita que acepte trabajos en la configuración de impresoras del sistema y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 is not set up any more. Choose another default printer in the system&apos;s printer settings, then print again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>No se ha podido imprimir el informe: la impresora %1 ya no está configurada. Elija otra impresora predeterminada en la configuración de impresoras del sistema y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 did not take the report: %2.</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print service&apos;s own words without a final full stop.</extracomment>
        <translation>No se ha podido imprimir el informe: la impresora %1 no ha aceptado el informe: %2.</translation>
    </message>
    <message>
        <source>The report could not be printed: the printer %1 did not take the report: no reason given.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>No se ha podido imprimir el informe: la impresora %1 no ha aceptado el informe: no se ha indicado ningún motivo.</translation>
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
        <translation>Informe de conversión</translation>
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
        <translation>¡cómo te gusta, eh!</translation>
    </message>
    <message>
        <source>you can&apos;t get enough of it!</source>
        <extracomment>The title of the box that says &quot;you love it!&quot;, the same tease.</extracomment>
        <translation>¡es que no te cansas nunca!</translation>
    </message>
    <message>
        <source>Do you want it with Tamzik?</source>
        <extracomment>A joke question of the Exit Program button, answered Yes or No: Tamzik is a name (a person); keep it. Whatever the answer, the program ends.</extracomment>
        <translation>¿Quieres hacerlo con Tamzik?</translation>
    </message>
    <message>
        <source>Do you love it?</source>
        <extracomment>The title of the question about Tamzik, as cheeky.</extracomment>
        <translation>¿Te gusta, eh?</translation>
    </message>
    <message>
        <source>you make me sick!!</source>
        <extracomment>The mock-disgusted answer to Yes about Tamzik.</extracomment>
        <translation>¡¡me das asco!!</translation>
    </message>
    <message>
        <source>thats disgusting</source>
        <extracomment>The title of &quot;you make me sick!!&quot;: mock disgust; the missing apostrophe is the original&apos;s own, no need to copy it.</extracomment>
        <translation>qué asco</translation>
    </message>
    <message>
        <source>yeah right!!</source>
        <extracomment>The disbelieving answer to No about Tamzik: sarcastic, as &quot;yeah, sure!&quot;.</extracomment>
        <translation>¡¡sí, claro!!</translation>
    </message>
    <message>
        <source>bollocks</source>
        <extracomment>The title of &quot;yeah right!!&quot;: rude British slang for &quot;nonsense&quot;; a mild swear word of your language that says the same.</extracomment>
        <translation>patrañas</translation>
    </message>
    <message>
        <source>Do you want to quit</source>
        <extracomment>The question of File &gt; Exit Program; the missing question mark is the original&apos;s own.</extracomment>
        <translation>¿Quiere salir del programa?</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The title of &quot;Do you want to quit&quot;: a verb, to quit.</extracomment>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>This Conversion Program belongs to Drovanek, who stole it off Quillane!!</source>
        <extracomment>The first greeting, a joke: the program&apos;s author boasts that he stole it. Keep the names Drovanek and Quillane, and the cheek.</extracomment>
        <translation>¡¡Este programa de conversión es de Drovanek, que se lo robó a Quillane!!</translation>
    </message>
    <message>
        <source>Please Select a Converter</source>
        <extracomment>The second greeting: choose one of the conversions.</extracomment>
        <translation>Elija una conversión, por favor</translation>
    </message>
</context>
</TS>
