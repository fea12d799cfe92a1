<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
</context>
</TS>
