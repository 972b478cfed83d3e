<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CharactersFile</name>
    <message>
        <source>Не удалось прочитать файл персонажей &quot;%1&quot;: %2.</source>
        <translation>Could not read the characters file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Файл персонажей &quot;%1&quot; содержит больше 255 персонажей. Показаны первые 255, файл не будет изменён.</source>
        <translation>The characters file &quot;%1&quot; holds more than 255 characters. The first 255 are shown; the file will not be changed.</translation>
    </message>
    <message>
        <source>Файл персонажей &quot;%1&quot; не удалось прочитать при запуске, поэтому он оставлен без изменений. Изменения списка персонажей не сохранены.</source>
        <translation>The characters file &quot;%1&quot; could not be read at start-up, so it was left unchanged. Changes to the character list were not saved.</translation>
    </message>
    <message>
        <source>Не удалось открыть папку &quot;%1&quot; для записи файла персонажей: %2.</source>
        <translation>Could not open the folder &quot;%1&quot; to write the characters file: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать файл персонажей &quot;%1&quot;: папка &quot;%2&quot; удалена. Персонажи не сохранены.</source>
        <translation>Could not write the characters file &quot;%1&quot;: the folder &quot;%2&quot; was deleted. The characters were not saved.</translation>
    </message>
    <message>
        <source>Не удалось удалить файл персонажей &quot;%1&quot;: %2.</source>
        <translation>Could not delete the characters file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Файл персонажей &quot;%1&quot; записан, но не удалось подтвердить запись на диск: %2.</source>
        <translation>The characters file &quot;%1&quot; was written, but the write to disk could not be confirmed: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать файл персонажей &quot;%1&quot;: %2. Прежний файл оставлен без изменений.</source>
        <translation>Could not write the characters file &quot;%1&quot;: %2. The previous file was left unchanged.</translation>
    </message>
</context>
<context>
    <name>EquipmentSearch</name>
    <message>
        <source>%1 — %2 — грейд %3</source>
        <translation>%1 — %2 — grade %3</translation>
    </message>
    <message>
        <source>%1 — %2 — грейд %3 — %4</source>
        <translation>%1 — %2 — grade %3 — %4</translation>
    </message>
</context>
<context>
    <name>ItemCompare</name>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2 → %3 (%4)</source>
        <translation>%1: %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>Бонус крафта</source>
        <translation>Craft bonus</translation>
    </message>
    <message>
        <source>Закреплённый: не выполнено %1 (у персонажа %2)</source>
        <translation>Pinned: needs %1 (character has %2)</translation>
    </message>
    <message>
        <source>Показанный: не выполнено %1 (у персонажа %2)</source>
        <translation>Shown: needs %1 (character has %2)</translation>
    </message>
</context>
<context>
    <name>Loadout</name>
    <message>
        <source>Перчатки</source>
        <translation>Gloves</translation>
    </message>
    <message>
        <source>Ботинки</source>
        <translation>Boots</translation>
    </message>
    <message>
        <source>Шлем</source>
        <translation>Helm</translation>
    </message>
    <message>
        <source>Доспех</source>
        <translation>Armour</translation>
    </message>
    <message>
        <source>Двуручное оружие</source>
        <translation>Two-handed weapon</translation>
    </message>
    <message>
        <source>Одноручное оружие</source>
        <translation>One-handed weapon</translation>
    </message>
    <message>
        <source>Контроллер силы</source>
        <translation>Force controller</translation>
    </message>
    <message>
        <source>перчатки</source>
        <translation>gloves</translation>
    </message>
    <message>
        <source>ботинки</source>
        <translation>boots</translation>
    </message>
    <message>
        <source>шлем</source>
        <translation>helm</translation>
    </message>
    <message>
        <source>доспех</source>
        <translation>armour</translation>
    </message>
    <message>
        <source>двуручное оружие</source>
        <translation>two-handed weapon</translation>
    </message>
    <message>
        <source>одноручное оружие</source>
        <translation>one-handed weapon</translation>
    </message>
    <message>
        <source>контроллер силы</source>
        <translation>force controller</translation>
    </message>
</context>
<context>
    <name>LoadoutView</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>План: уровень %1, STR %2, INT %3, DEX %4, свободно %n очков.</source>
        <translation>
            <numerusform>Plan: level %1, STR %2, INT %3, DEX %4, %n free point.</numerusform>
            <numerusform>Plan: level %1, STR %2, INT %3, DEX %4, %n free points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Сейчас: уровень %1, STR %2, INT %3, DEX %4, свободно %n очков.</source>
        <translation>
            <numerusform>Now: level %1, STR %2, INT %3, DEX %4, %n free point.</numerusform>
            <numerusform>Now: level %1, STR %2, INT %3, DEX %4, %n free points.</numerusform>
        </translation>
    </message>
    <message>
        <source>Применить: уровень %1</source>
        <translation>Apply: level %1</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Не сложено, не для %1:</source>
        <translation>Not added up, not for %1:</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>не для %1</source>
        <translation>not for %1</translation>
    </message>
    <message>
        <source>Нужно комплекту</source>
        <translation>Set needs</translation>
    </message>
    <message>
        <source>Комплект пуст: предметы добавляет кнопка «В комплект» на странице «Экипировка».</source>
        <translation>The set is empty: items are added with the “Put in set” button on the Equipment page.</translation>
    </message>
    <message>
        <source>Не для класса %1: %2.</source>
        <translation>Not for the %1 class: %2.</translation>
    </message>
    <message>
        <source>Классу %1 нечего надеть из этого комплекта.</source>
        <translation>Nothing in this set is for the %1 class.</translation>
    </message>
    <message>
        <source>%1 с рангами %2 и %3 наденет комплект с уровня %4.</source>
        <translation>%1 with ranks %2 and %3 can wear the set from level %4.</translation>
    </message>
    <message>
        <source>%1 с рангами %2 и %3 наденет комплект (без предметов не для класса) с уровня %4.</source>
        <translation>%1 with ranks %2 and %3 can wear the set (without the items not for the class) from level %4.</translation>
    </message>
    <message numerus="yes">
        <source>Ни одного уровня до %1 не хватит: %2 с рангами %3 и %4 недостаёт на уровне %1 %n очков.</source>
        <translation>
            <numerusform>No level up to %1 is enough: %2 with ranks %3 and %4 is missing %n point at level %1.</numerusform>
            <numerusform>No level up to %1 is enough: %2 with ranks %3 and %4 is missing %n points at level %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ни одного уровня до %1 не хватит: характеристика выходит за %2.</source>
        <translation>No level up to %1 is enough: a stat goes past %2.</translation>
    </message>
    <message numerus="yes">
        <source>Предмету нужен уровень %1, а выше %n уровней нет.</source>
        <translation>
            <numerusform>An item needs level %1, and there is no level above %n.</numerusform>
            <numerusform>An item needs level %1, and there is no level above %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonsterSearch</name>
    <message>
        <source>%1 — ур. %2 — %3</source>
        <translation>%1 — lvl %2 — %3</translation>
    </message>
</context>
<context>
    <name>MonsterView</name>
    <message numerus="yes">
        <source>%n монстров на карте</source>
        <translation>
            <numerusform>%n monster on the map</numerusform>
            <numerusform>%n monsters on the map</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Информация</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Персонаж</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Экипировка</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Комплект</source>
        <translation>Loadout</translation>
    </message>
    <message>
        <source>Монстры</source>
        <translation>Monsters</translation>
    </message>
    <message>
        <source>Квесты</source>
        <translation>Quests</translation>
    </message>
</context>
<context>
    <name>Phrase</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>QuestView</name>
    <message numerus="yes">
        <source>%n квестов в списке</source>
        <translation>
            <numerusform>%n quest in the list</numerusform>
            <numerusform>%n quests in the list</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>У квеста %n точек</source>
        <translation>
            <numerusform>The quest has %n point</numerusform>
            <numerusform>The quest has %n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message numerus="yes">
        <source>Список персонажей заполнен: сохранить можно не больше %n персонажей.</source>
        <translation>
            <numerusform>The character list is full: at most %n character can be saved.</numerusform>
            <numerusform>The character list is full: at most %n characters can be saved.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetsFile</name>
    <message>
        <source>Комплекты персонажей не сохранены: у персонажа больше %1 комплектов.</source>
        <translation>The characters&apos; sets were not saved: a character has more than %1 sets.</translation>
    </message>
    <message>
        <source>Комплекты персонажей не сохранены: выбран комплект, которого нет.</source>
        <translation>The characters&apos; sets were not saved: the chosen set does not exist.</translation>
    </message>
    <message>
        <source>Комплекты персонажей не сохранены: имя комплекта пустое, длиннее 40 байт или с управляющими символами.</source>
        <translation>The characters&apos; sets were not saved: a set&apos;s name is empty, longer than 40 bytes or has control characters.</translation>
    </message>
    <message>
        <source>Не удалось прочитать комплекты персонажей из файла &quot;%1&quot;: %2. Файл оставлен без изменений.</source>
        <translation>Could not read the characters&apos; sets from the file &quot;%1&quot;: %2. The file was left unchanged.</translation>
    </message>
    <message>
        <source>Не удалось прочитать комплекты персонажей: файл &quot;%1&quot; повреждён, комплекты из него не загружены. Сохранить его копию не удалось (%2), поэтому файл оставлен без изменений.</source>
        <translation>Could not read the characters&apos; sets: the file &quot;%1&quot; is damaged, and its sets were not loaded. A copy of it could not be saved (%2), so the file was left unchanged.</translation>
    </message>
    <message>
        <source>Не удалось прочитать комплекты персонажей: файл &quot;%1&quot; повреждён, комплекты из него не загружены. Копия повреждённого файла сохранена как &quot;%2&quot;.</source>
        <translation>Could not read the characters&apos; sets: the file &quot;%1&quot; is damaged, and its sets were not loaded. A copy of the damaged file was saved as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Комплекты персонажей не сохранены: они не соответствуют списку персонажей.</source>
        <translation>The characters&apos; sets were not saved: they do not match the character list.</translation>
    </message>
    <message>
        <source>Файл комплектов &quot;%1&quot; не удалось прочитать при запуске, поэтому он оставлен без изменений. Изменения комплектов не сохранены.</source>
        <translation>The sets file &quot;%1&quot; could not be read at start-up, so it was left unchanged. Changes to the sets were not saved.</translation>
    </message>
    <message>
        <source>Не удалось открыть папку &quot;%1&quot; для записи файла комплектов: %2.</source>
        <translation>Could not open the folder &quot;%1&quot; to write the sets file: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать файл комплектов &quot;%1&quot;: папка &quot;%2&quot; удалена. Комплекты не сохранены.</source>
        <translation>Could not write the sets file &quot;%1&quot;: the folder &quot;%2&quot; was deleted. The sets were not saved.</translation>
    </message>
    <message>
        <source>Не удалось удалить файл комплектов &quot;%1&quot;: %2.</source>
        <translation>Could not delete the sets file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Комплекты персонажей не сохранены: их слишком много для одного файла.</source>
        <translation>The characters&apos; sets were not saved: there are too many for one file.</translation>
    </message>
    <message>
        <source>Файл комплектов &quot;%1&quot; записан, но не удалось подтвердить запись на диск: %2.</source>
        <translation>The sets file &quot;%1&quot; was written, but its writing to disk could not be confirmed: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать файл комплектов &quot;%1&quot;: %2. Прежний файл оставлен без изменений.</source>
        <translation>Could not write the sets file &quot;%1&quot;: %2. The old file was left unchanged.</translation>
    </message>
</context>
<context>
    <name>ShareCode</name>
    <message>
        <source>персонажа</source>
        <translation>character</translation>
    </message>
    <message>
        <source>предмета</source>
        <translation>item</translation>
    </message>
    <message>
        <source>сборки</source>
        <translation>build</translation>
    </message>
    <message>
        <source>комплекта</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Код не подходит: %1 № %2 не существует.</source>
        <translation>The code does not fit: %1 no. %2 does not exist.</translation>
    </message>
    <message>
        <source>Код не подходит: %1 %2, а бывает от %3 до %4.</source>
        <translation>The code does not fit: %1 is %2, but it can only be %3 to %4.</translation>
    </message>
    <message>
        <source>Код пуст: скопируйте код целиком и вставьте снова.</source>
        <translation>The code is empty: copy the whole code and paste it again.</translation>
    </message>
    <message>
        <source>Это не код %1: код начинается с «%2».</source>
        <translation>This is not a %1 code: such a code starts with “%2”.</translation>
    </message>
    <message>
        <source>Это код %1, а здесь вставляется код %2.</source>
        <translation>This is a %1 code, but a %2 code is pasted here.</translation>
    </message>
    <message>
        <source>Код записан в формате %1, которого эта версия программы не знает: возможно, код сделан в более новой версии Velmora.</source>
        <translation>The code is written in format %1, which this version of the program does not know: it may have been made by a newer version of Velmora.</translation>
    </message>
    <message>
        <source>Код повреждён: знак %1 после «%2» в коде не встречается. Скопируйте код снова.</source>
        <translation>The code is damaged: character %1 after “%2” never occurs in a code. Copy the code again.</translation>
    </message>
    <message>
        <source>Код обрезан. Скопируйте код целиком.</source>
        <translation>The code is cut off. Copy the whole code.</translation>
    </message>
    <message numerus="yes">
        <source>Код обрезан: в нём %n знаков из %1. Скопируйте код целиком.</source>
        <translation>
            <numerusform>The code is cut off: it has %n character of %1. Copy the whole code.</numerusform>
            <numerusform>The code is cut off: it has %n characters of %1. Copy the whole code.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Код повреждён: в нём %n знаков вместо %1. Скопируйте код снова.</source>
        <translation>
            <numerusform>The code is damaged: it has %n character instead of %1. Copy the code again.</numerusform>
            <numerusform>The code is damaged: it has %n characters instead of %1. Copy the code again.</numerusform>
        </translation>
    </message>
    <message>
        <source>Код повреждён: контрольная сумма не сходится. Скопируйте код снова.</source>
        <translation>The code is damaged: its checksum does not match. Copy the code again.</translation>
    </message>
    <message numerus="yes">
        <source>В тексте %n кодов %1: скопируйте один из них и вставьте снова.</source>
        <translation>
            <numerusform>The text holds %n %1 code: copy just one of them and paste it again.</numerusform>
            <numerusform>The text holds %n %1 codes: copy just one of them and paste it again.</numerusform>
        </translation>
    </message>
    <message>
        <source>Код повреждён: длина имени не сходится с длиной кода.</source>
        <translation>The code is damaged: the name length does not match the code length.</translation>
    </message>
    <message>
        <source>Код повреждён: в нём нет персонажа.</source>
        <translation>The code is damaged: it holds no character.</translation>
    </message>
    <message>
        <source>длина имени</source>
        <translation>name length</translation>
    </message>
    <message>
        <source>класс</source>
        <translation>class</translation>
    </message>
    <message>
        <source>уровень</source>
        <translation>level</translation>
    </message>
    <message>
        <source>ранг умений</source>
        <translation>skill rank</translation>
    </message>
    <message>
        <source>умение</source>
        <translation>skill</translation>
    </message>
    <message>
        <source>уровень заточки</source>
        <translation>upgrade level</translation>
    </message>
    <message>
        <source>число слотов</source>
        <translation>slot count</translation>
    </message>
    <message>
        <source>опция</source>
        <translation>option</translation>
    </message>
    <message>
        <source>расширение слота %1 равно</source>
        <translation>slot %1 extension</translation>
    </message>
    <message>
        <source>Код не подходит: занят слот %1, а слотов у предмета %2.</source>
        <translation>The code does not fit: slot %1 is filled, but the item&apos;s slot count is %2.</translation>
    </message>
    <message>
        <source>Код не подходит: у предмета без бонуса крафта есть его строка или уровень.</source>
        <translation>The code does not fit: an item without a craft bonus has a craft line or level.</translation>
    </message>
    <message>
        <source>бонус крафта</source>
        <translation>craft bonus</translation>
    </message>
    <message>
        <source>строка крафта</source>
        <translation>craft line</translation>
    </message>
    <message>
        <source>уровень крафта</source>
        <translation>craft level</translation>
    </message>
    <message>
        <source>предмет</source>
        <translation>item</translation>
    </message>
    <message>
        <source>Код повреждён: его длина не сходится с тем, что в нём записано. Скопируйте код снова.</source>
        <translation>The code is damaged: its length does not match what it holds. Copy the code again.</translation>
    </message>
    <message>
        <source>%1 Комплект «%2».</source>
        <translation>%1 Set “%2”.</translation>
    </message>
    <message>
        <source>Код повреждён: персонаж записан в нём не так, как его записывает Velmora.</source>
        <translation>The code is damaged: the character in it is not written the way Velmora writes it.</translation>
    </message>
    <message numerus="yes">
        <source>Код не подходит: длина имени комплекта № %1 — %n байт, а бывает от 1 до %2.</source>
        <translation>
            <numerusform>The code does not fit: set no. %1&apos;s name is %n byte long, and a name has 1 to %2.</numerusform>
            <numerusform>The code does not fit: set no. %1&apos;s name is %n bytes long, and a name has 1 to %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Код не подходит: имя комплекта № %1 не читается как текст.</source>
        <translation>The code does not fit: set no. %1&apos;s name does not read as text.</translation>
    </message>
    <message>
        <source>число комплектов</source>
        <translation>number of sets</translation>
    </message>
    <message numerus="yes">
        <source>Код не подходит: выбран комплект № %1, а в сборке %n комплектов.</source>
        <translation>
            <numerusform>The code does not fit: set no. %1 is chosen, but the build has %n set.</numerusform>
            <numerusform>The code does not fit: set no. %1 is chosen, but the build has %n sets.</numerusform>
        </translation>
    </message>
    <message>
        <source>Код не подходит: в комплекте бывает не больше %1 частей.</source>
        <translation>The code does not fit: a set has at most %1 parts.</translation>
    </message>
    <message>
        <source>Код повреждён: его длина не сходится с числом предметов в нём.</source>
        <translation>The code is damaged: its length does not match the number of items in it.</translation>
    </message>
    <message>
        <source>Код не подходит: предмет № %1 не носят в части «%2».</source>
        <translation>The code does not fit: item no. %1 is not worn in the “%2” part.</translation>
    </message>
</context>
<context>
    <name>SwapChange</name>
    <message>
        <source>никакого</source>
        <translation>none</translation>
    </message>
    <message>
        <source>нет → %1</source>
        <translation>none → %1</translation>
    </message>
    <message>
        <source>%1 → нет</source>
        <translation>%1 → none</translation>
    </message>
    <message>
        <source>нужды комплекта те же</source>
        <translation>the set&apos;s needs stay the same</translation>
    </message>
    <message>
        <source>с уровня %1 → %2</source>
        <translation>from level %1 → %2</translation>
    </message>
    <message>
        <source>%1, с уровня %2 → %3</source>
        <translation>%1, from level %2 → %3</translation>
    </message>
</context>
<context>
    <name>Wearable</name>
    <message>
        <source>уровень %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <source>без уровня</source>
        <translation>any level</translation>
    </message>
    <message>
        <source>ур. %1</source>
        <translation>Lv. %1</translation>
    </message>
    <message>
        <source>%1, не для %2</source>
        <translation>%1, not for %2</translation>
    </message>
    <message>
        <source>%1, можно надеть</source>
        <translation>%1, can wear</translation>
    </message>
    <message>
        <source>%1, не хватает: %2</source>
        <translation>%1, missing: %2</translation>
    </message>
    <message>
        <source>этого класса</source>
        <translation>this class</translation>
    </message>
</context>
<context>
    <name>WindowsReadme</name>
    <message>
        <source>Velmora — справочник и планировщик для игроков</source>
        <translation>Velmora — a reference and planner for players</translation>
    </message>
    <message>
        <source>Velmora держится открытой рядом с игрой: планировщик персонажа (характеристики,
очки, список сохранённых персонажей), каталог снаряжения с симулятором улучшений,
атлас монстров с точками появления на картах, путеводитель по заданиям и ссылки
на сайт игры.</source>
        <translation>Velmora stays open beside the game: a character planner (stats, points, a list
of saved characters), an equipment catalogue with an upgrade simulator, a monster
atlas with spawn points on the maps, a quest guide and links to the game&apos;s site.</translation>
    </message>
    <message>
        <source>Запуск: velmora.exe. Установка не нужна, программа — один файл.</source>
        <translation>Start: velmora.exe. Nothing to install: the program is a single file.</translation>
    </message>
    <message>
        <source>Где лежат данные. Velmora читает данные из папки, из которой она запущена, по
относительным именам:
  Maps\&lt;карта&gt;.bmp      карты (512x512)
  Images\&lt;картинка&gt;.bmp картинки предметов, монстров и умений
  MobData\&lt;картинка&gt;.dat точки появления монстров
  VM-quests.dat         задания
В этом архиве лежат придуманные образцы данных: их можно заменить файлами игры
с теми же именами.</source>
        <translation>Where the data goes. Velmora reads its data from the folder it is started in,
by relative names:
  Maps\&lt;map&gt;.bmp        maps (512x512)
  Images\&lt;picture&gt;.bmp  pictures of items, monsters and skills
  MobData\&lt;picture&gt;.dat monster spawn points
  VM-quests.dat         quests
This archive holds invented sample data: replace it with the game&apos;s files of the
same names.</translation>
    </message>
    <message>
        <source>Где сохраняются персонажи. При закрытии программы (и при завершении сеанса
Windows) список персонажей записывается в файл VM-Chars.dat в той же папке.
Поэтому распакуйте архив туда, где у вас есть право на запись (например,
в «Документы», а не в Program Files). Настройки окна хранятся в
%APPDATA%\velmora\velmora.ini.</source>
        <translation>Where characters are saved. When the program closes (and when Windows ends the
session) the list of characters is written to VM-Chars.dat in the same folder.
So unpack the archive where you may write (for example into Documents, not into
Program Files). Window settings are kept in %APPDATA%\velmora\velmora.ini.</translation>
    </message>
    <message>
        <source>Язык. Velmora говорит по-русски, а если в системе выбран другой язык, — по-английски.
Другой язык можно выбрать на странице «Информация».</source>
        <translation>Language. Velmora speaks Russian, or English when Windows is set to another
language. Choose the language on the &quot;Info&quot; page.</translation>
    </message>
</context>
<context>
    <name>velmora::Artwork</name>
    <message>
        <source>справочник игрока</source>
        <translation>player&apos;s guide</translation>
    </message>
</context>
<context>
    <name>velmora::CharacterPage</name>
    <message>
        <source>Шапка персонажа</source>
        <translation>Character header</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ур.</source>
        <translation>Lv.</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Список персонажей</source>
        <translation>Character list</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>сброс</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>ХАРАКТЕРИСТИКЕ ЗАНИЖЕНЫ</source>
        <translation>STATS TOO LOW</translation>
    </message>
    <message>
        <source>Копировать код</source>
        <translation>Copy code</translation>
    </message>
    <message>
        <source>Вставить код</source>
        <translation>Paste code</translation>
    </message>
    <message>
        <source>Копировать код выбранного в списке персонажа, а без выбора — код персонажа на странице (Ctrl+C)</source>
        <translation>Copy the code of the character selected in the list, or, with none selected, of the character on the page (Ctrl+C)</translation>
    </message>
    <message>
        <source>Добавить в список персонажа из кода в буфере обмена, а из кода сборки — вместе с его комплектами (Ctrl+V)</source>
        <translation>Add the character from the code on the clipboard to the list; from a build code, together with its sets (Ctrl+V)</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Изменение персонажа</source>
        <translation>Character change</translation>
    </message>
    <message>
        <source>Ранг Sword</source>
        <translation>Sword rank</translation>
    </message>
    <message>
        <source>Ранг Magic</source>
        <translation>Magic rank</translation>
    </message>
    <message>
        <source>Уровень и характеристики</source>
        <translation>Level and stats</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>План комплекта</source>
        <translation>Loadout plan</translation>
    </message>
    <message>
        <source>Персонаж из списка</source>
        <translation>Character from the list</translation>
    </message>
    <message>
        <source>Код персонажа скопирован в буфер обмена</source>
        <translation>Character code copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>velmora::EquipmentPage</name>
    <message>
        <source>Дерево предметов</source>
        <translation>Item tree</translation>
    </message>
    <message>
        <source>Карточка предмета</source>
        <translation>Item card</translation>
    </message>
    <message>
        <source>История</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Записей в истории</source>
        <translation>History entries</translation>
    </message>
    <message>
        <source>Сравнить</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Закрепить предмет на карточке вместе с заточкой и сравнивать с ним каждый следующий предмет в окне «Сравнение предметов». Повторное нажатие открепляет предмет.</source>
        <translation>Pin the item on the card with its upgrades and compare every item shown after it with it in the “Item comparison” window. Press again to unpin the item.</translation>
    </message>
    <message>
        <source>Поиск предметов</source>
        <translation>Item search</translation>
    </message>
    <message>
        <source>Найти предмет (Ctrl+F)</source>
        <translation>Find an item (Ctrl+F)</translation>
    </message>
    <message>
        <source>Поиск предметов всех видов по части названия. Ctrl+F — к полю поиска, Esc — очистить.</source>
        <translation>Searches items of every kind by any part of the name. Ctrl+F goes to the search field, Esc clears it.</translation>
    </message>
    <message>
        <source>Надену сейчас</source>
        <translation>Wearable now</translation>
    </message>
    <message>
        <source>Искать только предметы, которые текущий персонаж может надеть сейчас: подходят его класс, уровень и STR/INT/DEX</source>
        <translation>Find only the items the current character can wear now: its class, level and STR/INT/DEX fit</translation>
    </message>
    <message>
        <source>Заточка</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Бонус крафта</source>
        <translation>Craft bonus</translation>
    </message>
    <message>
        <source>Поле бонуса крафта</source>
        <translation>Craft bonus field</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Катализатор:</source>
        <translation>Catalyst:</translation>
    </message>
    <message>
        <source>Катализаторы</source>
        <translation>Catalysts</translation>
    </message>
    <message>
        <source>Копировать код</source>
        <translation>Copy code</translation>
    </message>
    <message>
        <source>Вставить код</source>
        <translation>Paste code</translation>
    </message>
    <message>
        <source>Копировать код предмета с заточкой; Ctrl+C на карточке копирует и её текст</source>
        <translation>Copy the code of the item with its upgrades; Ctrl+C on the card copies its text as well</translation>
    </message>
    <message>
        <source>Показать предмет из кода в буфере обмена (Ctrl+V)</source>
        <translation>Show the item of the code in the clipboard (Ctrl+V)</translation>
    </message>
    <message>
        <source>В комплект</source>
        <translation>Put in set</translation>
    </message>
    <message>
        <source>Положить предмет с заточкой в комплект на странице «Комплект», вместо того, что там было на этом месте (%1)</source>
        <translation>Put the item with its upgrades into the set on the “Loadout” page, in place of what was in that slot (%1)</translation>
    </message>
    <message>
        <source>Комплект</source>
        <translation>Loadout</translation>
    </message>
    <message>
        <source>%1; лучше: %2</source>
        <translation>%1; better: %2</translation>
    </message>
    <message>
        <source>%1; хуже: %2</source>
        <translation>%1; worse: %2</translation>
    </message>
    <message>
        <source>Код предмета скопирован в буфер обмена</source>
        <translation>Item code copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>velmora::InfoPage</name>
    <message>
        <source>Разработка программы, заполнение баз программы.</source>
        <translation>Programming, filling the program&apos;s databases.</translation>
    </message>
    <message>
        <source>Хранитель знаний об игре, коррекция ошибок и многое другое.</source>
        <translation>Keeper of game lore, fixing errors and much more.</translation>
    </message>
    <message>
        <source>Отдельное спасибо:</source>
        <translation>Special thanks:</translation>
    </message>
    <message>
        <source>За дельные предложения по усовершенствованию программы:</source>
        <translation>For useful ideas on improving the program:</translation>
    </message>
    <message>
        <source>За найденные ошибки:</source>
        <translation>For bugs found:</translation>
    </message>
    <message>
        <source>За упоминание об источнике, который позволил заполнить базу квестов:</source>
        <translation>For pointing to the source that filled the quest database:</translation>
    </message>
    <message>
        <source>Официальный сайт</source>
        <translation>Official site</translation>
    </message>
    <message>
        <source>Русский форум</source>
        <translation>Russian forum</translation>
    </message>
    <message>
        <source>Логотип</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Не удалось открыть ссылку: не запускается браузер.
Скопируйте адрес и откройте его вручную:
%1</source>
        <translation>Could not open the link: the browser does not start.
Copy the address and open it yourself:
%1</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>velmora::ItemCompareWidget</name>
    <message>
        <source>Сравнение предметов</source>
        <translation>Item comparison</translation>
    </message>
    <message>
        <source>Различия:</source>
        <translation>Differences:</translation>
    </message>
    <message>
        <source>Различия</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>Закреплённый предмет</source>
        <translation>Pinned item</translation>
    </message>
    <message>
        <source>Показанный предмет</source>
        <translation>Shown item</translation>
    </message>
    <message>
        <source>Карточка закреплённого предмета</source>
        <translation>Pinned item card</translation>
    </message>
    <message>
        <source>Карточка показанного предмета</source>
        <translation>Shown item card</translation>
    </message>
    <message>
        <source>Закреплённый предмет: %1</source>
        <translation>Pinned item: %1</translation>
    </message>
    <message>
        <source>Показанный предмет: %1</source>
        <translation>Shown item: %1</translation>
    </message>
    <message>
        <source>Карточка закреплённого предмета: %1</source>
        <translation>Pinned item card: %1</translation>
    </message>
    <message>
        <source>Карточка показанного предмета: %1</source>
        <translation>Shown item card: %1</translation>
    </message>
    <message>
        <source>%1 — лучше</source>
        <translation>%1 — better</translation>
    </message>
    <message>
        <source>%1 — хуже</source>
        <translation>%1 — worse</translation>
    </message>
    <message>
        <source>Различий нет</source>
        <translation>No differences</translation>
    </message>
</context>
<context>
    <name>velmora::LoadoutPage</name>
    <message>
        <source>Комплект:</source>
        <translation>Set:</translation>
    </message>
    <message>
        <source>Комплекты персонажа</source>
        <translation>Character&apos;s sets</translation>
    </message>
    <message>
        <source>Комплекты текущего персонажа. В поле можно набрать новое имя выбранного комплекта: Enter сохранит его, Esc вернёт прежнее.</source>
        <translation>The current character&apos;s sets. Type a new name for the chosen set in the field: Enter keeps it, Esc brings back the old one.</translation>
    </message>
    <message>
        <source>нет комплектов</source>
        <translation>no sets</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Начать новый пустой комплект этого персонажа; его имя можно сразу набрать</source>
        <translation>Start a new empty set for this character; its name can be typed right away</translation>
    </message>
    <message>
        <source>Переименовать</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Набрать новое имя выбранного комплекта (Enter — сохранить, Esc — оставить прежнее)</source>
        <translation>Type a new name for the chosen set (Enter keeps it, Esc leaves the old one)</translation>
    </message>
    <message>
        <source>Дублировать</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Копия выбранного комплекта, чтобы менять её, не трогая этот</source>
        <translation>A copy of the chosen set, to change it without touching this one</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Удалить выбранный комплект (Ctrl+Z вернёт его)</source>
        <translation>Delete the chosen set (Ctrl+Z brings it back)</translation>
    </message>
    <message>
        <source>Части комплекта</source>
        <translation>Parts of the set</translation>
    </message>
    <message>
        <source>Часть</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Предмет</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Показать предмет с заточкой на странице «Экипировка» (Enter, двойной щелчок)</source>
        <translation>Show the item with its upgrades on the Equipment page (Enter, double-click)</translation>
    </message>
    <message>
        <source>Убрать</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Убрать предмет из комплекта (Delete)</source>
        <translation>Remove the item from the set (Delete)</translation>
    </message>
    <message>
        <source>Копировать код</source>
        <translation>Copy code</translation>
    </message>
    <message>
        <source>Копировать код всего комплекта, чтобы поделиться им (Ctrl+C в списке частей)</source>
        <translation>Copy the whole set&apos;s code to share it (Ctrl+C in the parts list)</translation>
    </message>
    <message>
        <source>Вставить код</source>
        <translation>Paste code</translation>
    </message>
    <message>
        <source>Взять комплект из кода в буфере обмена вместо этого, а из кода сборки — добавить в список персонажа со всеми его комплектами (Ctrl+V; Ctrl+Z вернёт прежнее)</source>
        <translation>Take the set from the code on the clipboard instead of this one; a build code adds its character with all its sets to the list (Ctrl+V; Ctrl+Z brings back what was there)</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Ничьи комплекты</source>
        <translation>Orphan sets</translation>
    </message>
    <message>
        <source>Копировать сборку</source>
        <translation>Copy build</translation>
    </message>
    <message>
        <source>Копировать код персонажа со всеми его комплектами одной строкой, чтобы поделиться сборкой (Ctrl+Shift+C)</source>
        <translation>Copy the code of the character with all its sets as one line, to share the build (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>С какого уровня и куда очки</source>
        <translation>From what level, and where the points go</translation>
    </message>
    <message>
        <source>План</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Предметы кладёт в комплект кнопка «В комплект» (Ctrl+K) на странице «Экипировка», вместе с заточкой, слотами и крафтом. У каждого персонажа свои комплекты; комплект судит текущего персонажа: его класс, ранги и характеристики. Цвета — как на карточке: белое хватает, красное нет, серое не для этого класса.</source>
        <translation>Items go into the set with the “Put in set” button (Ctrl+K) on the Equipment page, with their upgrades, slots and craft. Each character has its own sets; a set is judged for the current character: its class, ranks and stats. Colours as on the item card: white is enough, red is not, grey is not for this class.</translation>
    </message>
    <message>
        <source>Сумма по предметам комплекта</source>
        <translation>Totals of the set&apos;s items</translation>
    </message>
    <message>
        <source>Строки карточек предметов, сложенные вместе. К значениям персонажа они не прибавлены.</source>
        <translation>The item cards&apos; lines added up. They are not added to the character&apos;s own values.</translation>
    </message>
    <message>
        <source>В комплект</source>
        <translation>Add to set</translation>
    </message>
    <message>
        <source>Комплект</source>
        <comment>the name of a character&apos;s first set, and of a new one</comment>
        <translation>Set</translation>
    </message>
    <message>
        <source>В комплекте %1 из %2 частей</source>
        <translation>%1 of %2 parts in the set</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Вместо %1 (%2)</source>
        <translation>Replaced %1 (%2)</translation>
    </message>
    <message>
        <source>В комплекте: %1 (%2)</source>
        <translation>In the set: %1 (%2)</translation>
    </message>
    <message>
        <source>Новый комплект</source>
        <translation>New set</translation>
    </message>
    <message>
        <source>Переименовать комплект</source>
        <translation>Rename set</translation>
    </message>
    <message>
        <source> (копия)</source>
        <comment>after a copied set&apos;s name</comment>
        <translation> (copy)</translation>
    </message>
    <message>
        <source>Дублировать комплект</source>
        <translation>Duplicate set</translation>
    </message>
    <message>
        <source>Удалить комплект</source>
        <translation>Delete set</translation>
    </message>
    <message>
        <source>У персонажа может быть не больше %1 комплектов: освободите место для ещё %2.</source>
        <translation>A character can have at most %1 sets: make room for %2 more.</translation>
    </message>
    <message>
        <source>Взять ничьи комплекты</source>
        <translation>Take orphan sets</translation>
    </message>
    <message>
        <source>Код сборки скопирован в буфер обмена</source>
        <translation>Build code copied to the clipboard</translation>
    </message>
    <message>
        <source>Сборку можно добавить только в список персонажей.</source>
        <translation>A build can only be added to the character list.</translation>
    </message>
    <message>
        <source>Сборка из кода</source>
        <translation>Build from code</translation>
    </message>
    <message>
        <source>Убрать из комплекта</source>
        <translation>Remove from set</translation>
    </message>
    <message>
        <source>Код комплекта скопирован в буфер обмена</source>
        <translation>Set code copied to the clipboard</translation>
    </message>
    <message>
        <source>Комплект из кода</source>
        <translation>Set from code</translation>
    </message>
    <message>
        <source>Поставить персонажу уровень и характеристики плана, когда комплект ему по силам</source>
        <translation>Give the character the plan&apos;s level and stats, once the set is within its reach</translation>
    </message>
    <message>
        <source>Поднять персонажа до уровня %1 и поставить %2, как «сброс» и ввод характеристик (Ctrl+Z вернёт прежнее)</source>
        <translation>Raise the character to level %1 and set %2, as a reset and entering the stats would (Ctrl+Z brings back what was there)</translation>
    </message>
    <message>
        <source>Оставить уровень %1 и поставить %2, как «сброс» и ввод характеристик; остальные очки свободны (Ctrl+Z вернёт прежнее)</source>
        <translation>Keep level %1 and set %2, as a reset and entering the stats would; the other points stay free (Ctrl+Z brings back what was there)</translation>
    </message>
    <message>
        <source>Комплекты персонажей, которых больше нет в списке. Выбранные отдаются текущему персонажу (Ctrl+Z вернёт их):
%1</source>
        <translation>Sets of characters no longer in the list. Those chosen go to the current character (Ctrl+Z takes them back):
%1</translation>
    </message>
    <message>
        <source>%1 персонажа: %2</source>
        <translation>Character&apos;s %1: %2</translation>
    </message>
    <message>
        <source>%1 персонажа: %2, не хватает %3</source>
        <translation>Character&apos;s %1: %2, missing %3</translation>
    </message>
    <message>
        <source>%1 %2, не хватает</source>
        <translation>%1 %2, missing</translation>
    </message>
</context>
<context>
    <name>velmora::MonsterPage</name>
    <message>
        <source>Ур.</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Список монстров</source>
        <translation>Monster list</translation>
    </message>
    <message>
        <source>Монстр</source>
        <translation>Monster</translation>
    </message>
    <message>
        <source>Карта монстров</source>
        <translation>Monster map</translation>
    </message>
    <message>
        <source>Рисование монстров</source>
        <translation>Drawing monsters</translation>
    </message>
    <message>
        <source>Поиск монстров</source>
        <translation>Monster search</translation>
    </message>
    <message>
        <source>Найти монстра (Ctrl+F)</source>
        <translation>Find a monster (Ctrl+F)</translation>
    </message>
    <message>
        <source>Поиск монстров всех карт по части имени. Ctrl+F — к полю поиска, Esc — очистить.</source>
        <translation>Finds monsters of all maps by part of the name. Ctrl+F jumps to the search field, Esc clears it.</translation>
    </message>
    <message>
        <source>Цвет точек этого монстра на карте</source>
        <translation>Color of this monster&apos;s spawn points on the map</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1: %2</source>
        <translation>Could not read the file %1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::PictureMenu</name>
    <message>
        <source>Копировать изображение</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Сохранить как PNG...</source>
        <translation>Save as PNG...</translation>
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Не удалось сохранить изображение в файл %1: %2</source>
        <translation>Could not save the picture to the file %1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::QuestPage</name>
    <message>
        <source>Уровень:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Точка</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Описание точки:</source>
        <translation>Point description:</translation>
    </message>
    <message>
        <source>Путь / Примечание:</source>
        <translation>Path / Note:</translation>
    </message>
    <message>
        <source>Предыдущая</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Следующая</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Описание точки</source>
        <translation>Point description</translation>
    </message>
    <message>
        <source>Путь / Примечание</source>
        <translation>Path / Note</translation>
    </message>
    <message>
        <source>Ур.</source>
        <translation>Lvl</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Путь</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Список квестов</source>
        <translation>Quest list</translation>
    </message>
    <message>
        <source>Карта квеста</source>
        <translation>Quest map</translation>
    </message>
    <message>
        <source>Поиск квестов</source>
        <translation>Quest search</translation>
    </message>
    <message>
        <source>Название, путь или уровень (Ctrl+F)</source>
        <translation>Name, path or level (Ctrl+F)</translation>
    </message>
    <message>
        <source>Оставляет в списке квесты, в названии или пути которых есть этот текст; число (30) или диапазон (30-40) — квесты этого уровня. Ctrl+F — к полю поиска, Esc — очистить.</source>
        <translation>Keeps in the list the quests whose name or path contains this text; a number (30) or a range (30-40) keeps the quests of that level. Ctrl+F jumps to the search field, Esc clears it.</translation>
    </message>
</context>
<context>
    <name>velmora::SearchField</name>
    <message>
        <source>%1: результаты</source>
        <translation>%1: results</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmLoad</name>
    <message>
        <source>Ошибка загрузки</source>
        <translation>Loading error</translation>
    </message>
    <message>
        <source>Заставка</source>
        <translation>Splash screen</translation>
    </message>
    <message>
        <source>Инициализация...</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>Ход загрузки</source>
        <translation>Loading progress</translation>
    </message>
    <message>
        <source>Загрузка карты: %1...</source>
        <translation>Loading map: %1...</translation>
    </message>
    <message>
        <source>Не удалось загрузить файл карты %1 (%2)</source>
        <translation>Could not load the map file %1 (%2)</translation>
    </message>
    <message>
        <source>Загрузка картинки: %1...</source>
        <translation>Loading picture: %1...</translation>
    </message>
    <message>
        <source>Не удалось загрузить файл %1</source>
        <translation>Could not load the file %1</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл квестов VM-quests.dat: %1</source>
        <translation>Could not read the quests file VM-quests.dat: %1</translation>
    </message>
    <message>
        <source>Загрузка классификаторов...</source>
        <translation>Loading classes...</translation>
    </message>
    <message>
        <source>Загрузка предметов...</source>
        <translation>Loading items...</translation>
    </message>
    <message>
        <source>Загрузка мобов...</source>
        <translation>Loading mobs...</translation>
    </message>
    <message>
        <source>Загрузка квестов...</source>
        <translation>Loading quests...</translation>
    </message>
    <message>
        <source>Загрузка скилов...</source>
        <translation>Loading skills...</translation>
    </message>
    <message>
        <source>Загрузка апгрейдов...</source>
        <translation>Loading upgrades...</translation>
    </message>
    <message>
        <source>Настройка интерфейса...</source>
        <translation>Setting up the interface...</translation>
    </message>
    <message>
        <source>Загрузка завершена</source>
        <translation>Loading complete</translation>
    </message>
    <message>
        <source>Возможно, файл поврежден или записан в неподдерживаемом формате</source>
        <translation>The file may be damaged or written in a format that is not supported</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmMain</name>
    <message>
        <source>Страницы</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>velmora::UndoHistory</name>
    <message>
        <source>Отменить последнее изменение (Ctrl+Z)</source>
        <translation>Undo the last change (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Отменить: %1 (Ctrl+Z)</source>
        <translation>Undo: %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Повторить отменённое изменение (Ctrl+Y или Ctrl+Shift+Z)</source>
        <translation>Redo the undone change (Ctrl+Y or Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Повторить: %1 (Ctrl+Y или Ctrl+Shift+Z)</source>
        <translation>Redo: %1 (Ctrl+Y or Ctrl+Shift+Z)</translation>
    </message>
</context>
</TS>
