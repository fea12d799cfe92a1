<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
</context>
</TS>
