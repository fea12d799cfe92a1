<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
</context>
</TS>
