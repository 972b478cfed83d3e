<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>LoadoutView</name>
    <message numerus="yes">
        <source>План: уровень %1, STR %2, INT %3, DEX %4, свободно %n очков.</source>
        <translation>
            <numerusform>План: уровень %1, STR %2, INT %3, DEX %4, свободно %n очко.</numerusform>
            <numerusform>План: уровень %1, STR %2, INT %3, DEX %4, свободно %n очка.</numerusform>
            <numerusform>План: уровень %1, STR %2, INT %3, DEX %4, свободно %n очков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Сейчас: уровень %1, STR %2, INT %3, DEX %4, свободно %n очков.</source>
        <translation>
            <numerusform>Сейчас: уровень %1, STR %2, INT %3, DEX %4, свободно %n очко.</numerusform>
            <numerusform>Сейчас: уровень %1, STR %2, INT %3, DEX %4, свободно %n очка.</numerusform>
            <numerusform>Сейчас: уровень %1, STR %2, INT %3, DEX %4, свободно %n очков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ни одного уровня до %1 не хватит: %2 с рангами %3 и %4 недостаёт на уровне %1 %n очков.</source>
        <translation>
            <numerusform>Ни одного уровня до %1 не хватит: %2 с рангами %3 и %4 недостаёт на уровне %1 %n очко.</numerusform>
            <numerusform>Ни одного уровня до %1 не хватит: %2 с рангами %3 и %4 недостаёт на уровне %1 %n очка.</numerusform>
            <numerusform>Ни одного уровня до %1 не хватит: %2 с рангами %3 и %4 недостаёт на уровне %1 %n очков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Предмету нужен уровень %1, а выше %n уровней нет.</source>
        <translation>
            <numerusform>Предмету нужен уровень %1, а выше %n уровня нет.</numerusform>
            <numerusform>Предмету нужен уровень %1, а выше %n уровней нет.</numerusform>
            <numerusform>Предмету нужен уровень %1, а выше %n уровней нет.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonsterView</name>
    <message numerus="yes">
        <source>%n монстров на карте</source>
        <translation>
            <numerusform>%n монстр на карте</numerusform>
            <numerusform>%n монстра на карте</numerusform>
            <numerusform>%n монстров на карте</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestView</name>
    <message numerus="yes">
        <source>%n квестов в списке</source>
        <translation>
            <numerusform>%n квест в списке</numerusform>
            <numerusform>%n квеста в списке</numerusform>
            <numerusform>%n квестов в списке</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>У квеста %n точек</source>
        <translation>
            <numerusform>У квеста %n точка</numerusform>
            <numerusform>У квеста %n точки</numerusform>
            <numerusform>У квеста %n точек</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message numerus="yes">
        <source>Список персонажей заполнен: сохранить можно не больше %n персонажей.</source>
        <translation>
            <numerusform>Список персонажей заполнен: сохранить можно не больше %n персонажа.</numerusform>
            <numerusform>Список персонажей заполнен: сохранить можно не больше %n персонажей.</numerusform>
            <numerusform>Список персонажей заполнен: сохранить можно не больше %n персонажей.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShareCode</name>
    <message numerus="yes">
        <source>Код обрезан: в нём %n знаков из %1. Скопируйте код целиком.</source>
        <translation>
            <numerusform>Код обрезан: в нём %n знак из %1. Скопируйте код целиком.</numerusform>
            <numerusform>Код обрезан: в нём %n знака из %1. Скопируйте код целиком.</numerusform>
            <numerusform>Код обрезан: в нём %n знаков из %1. Скопируйте код целиком.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Код повреждён: в нём %n знаков вместо %1. Скопируйте код снова.</source>
        <translation>
            <numerusform>Код повреждён: в нём %n знак вместо %1. Скопируйте код снова.</numerusform>
            <numerusform>Код повреждён: в нём %n знака вместо %1. Скопируйте код снова.</numerusform>
            <numerusform>Код повреждён: в нём %n знаков вместо %1. Скопируйте код снова.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>В тексте %n кодов %1: скопируйте один из них и вставьте снова.</source>
        <translation>
            <numerusform>В тексте %n код %1: скопируйте один из них и вставьте снова.</numerusform>
            <numerusform>В тексте %n кода %1: скопируйте один из них и вставьте снова.</numerusform>
            <numerusform>В тексте %n кодов %1: скопируйте один из них и вставьте снова.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Код не подходит: длина имени комплекта № %1 — %n байт, а бывает от 1 до %2.</source>
        <translation>
            <numerusform>Код не подходит: длина имени комплекта № %1 — %n байт, а бывает от 1 до %2.</numerusform>
            <numerusform>Код не подходит: длина имени комплекта № %1 — %n байта, а бывает от 1 до %2.</numerusform>
            <numerusform>Код не подходит: длина имени комплекта № %1 — %n байт, а бывает от 1 до %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Код не подходит: выбран комплект № %1, а в сборке %n комплектов.</source>
        <translation>
            <numerusform>Код не подходит: выбран комплект № %1, а в сборке %n комплект.</numerusform>
            <numerusform>Код не подходит: выбран комплект № %1, а в сборке %n комплекта.</numerusform>
            <numerusform>Код не подходит: выбран комплект № %1, а в сборке %n комплектов.</numerusform>
        </translation>
    </message>
</context>
</TS>
