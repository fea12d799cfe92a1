<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
</TS>
