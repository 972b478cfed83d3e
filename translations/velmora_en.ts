<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Pages</name>
    <message>
        <source>Персонаж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экипировка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Монстры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Квесты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Информация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Комплект</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::TfrmMain</name>
    <message>
        <source>Страницы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
