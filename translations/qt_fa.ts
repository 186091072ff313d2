<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>بله (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>خیر (&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>بازگردانی (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>بازانجام (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>برش (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>کپی (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>چسباندن (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>انتخاب همه</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>گزینهٔ ناشناخته: «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>گزینه‌های ناشناخته: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>مقداری پس از «%1» داده نشده است.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>مقدار غیرمنتظره پس از «%1».</translation>
    </message>
</context>
</TS>
