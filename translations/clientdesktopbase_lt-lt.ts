<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
</context>
</TS>
