<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
</context>
</TS>
