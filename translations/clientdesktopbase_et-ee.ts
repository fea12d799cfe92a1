<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
</context>
</TS>
