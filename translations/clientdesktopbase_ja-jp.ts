<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
</TS>
