<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
</context>
</TS>
