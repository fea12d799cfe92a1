<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
</context>
</TS>
