<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO">
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
</context>
</TS>
