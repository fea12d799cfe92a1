<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
</context>
</TS>
