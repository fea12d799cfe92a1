<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
</context>
</TS>
