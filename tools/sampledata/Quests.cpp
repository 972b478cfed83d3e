/*
 * Builds VM-quests.dat from 40 fixed-size records, one for each entry of kNames, using an Lcg with
 * a fixed seed so the file is the same on every run. A record holds the name in bytes 0..50 and a
 * level byte at 51. Next come five one-byte maps at 52..56, five x bytes at 57..61 and five y
 * bytes at 62..66. Five 31-byte point texts fill 67..221 and the 31-byte path text fills 222..252.
 * Point slots beyond a quest's point count stay zero, because each record starts
 * value-initialised.
 */
#include <array>
#include <span>
#include <string>
#include <vector>

#include "gamedb/Cp1251.h"
#include "tools/sampledata/Random.h"
#include "tools/sampledata/SampleData.h"

namespace velmora {

namespace {

// 222 + 31 = 253: the path text is the last field.
constexpr std::size_t kRecordSize = 253;

// Five quests per map, maps 1 to 8 in order, so the levels rise with the maps.
constexpr std::array<const char*, 40> kNames = {"Первые шаги",
                                                "Клыки для кузнеца",
                                                "Потерянное письмо",
                                                "Лёд и кровь",
                                                "Тревожный караул",
                                                "Песчаная буря",
                                                "Жуки у колодца",
                                                "Караван торговца",
                                                "Змеиное гнездо",
                                                "Тайна старой гробницы",
                                                "Зелёная тоска",
                                                "Травы для знахарки",
                                                "Логово паучихи",
                                                "Тропа через болото",
                                                "Королева богомолов",
                                                "Огни в гавани",
                                                "Груз без хозяина",
                                                "Призрачная команда",
                                                "Каменный страж причала",
                                                "Сундук капитана",
                                                "Стены старой крепости",
                                                "Сломанный механизм",
                                                "Искры в небе",
                                                "Пушки молчат",
                                                "Последний приказ коменданта",
                                                "Земля мёртвых",
                                                "Свеча на могиле",
                                                "Рыцарь без имени",
                                                "Слуга вампира",
                                                "Дыхание призрака",
                                                "Забытые руины",
                                                "Осколки древней печати",
                                                "Гнездо грифона",
                                                "Жало в песке",
                                                "Шёпот колонн",
                                                "Туман над озером",
                                                "Орочий дозор",
                                                "Железное сердце голема",
                                                "Цена свободы",
                                                "Последний рассвет на озере"};

constexpr std::array<const char*, 20> kPointTexts = {
    "Поговорить со стражником",   "Найти следы у скал",          "Собрать 10 клыков",
    "Победить вожака стаи",       "Осмотреть старый лагерь",     "Отнести письмо старосте",
    "Зажечь сигнальный костёр",   "Добыть ледяной кристалл",     "Переждать бурю в пещере",
    "Вернуться к торговцу",       "Открыть запертый сундук",     "Найти пропавшего разведчика",
    "Очистить колодец",           "Забрать груз у причала",      "Уничтожить механизм",
    "Прочитать надпись на стене", "Сразиться с хозяином логова", "Положить цветы на могилу",
    "Отыскать ключ от ворот",     "Доложить командиру"};

constexpr std::array<const char*, 8> kMapNames = {
    "Кровавый лёд",   "Крик пустыни", "Зелёное отчаяние", "Порт Люкс",
    "Крепость Руина", "Земля нежити", "Забытые руины",    "Берег озера"};

constexpr std::array<const char*, 4> kNotes = {"нужна группа", "повторяемый", "ночью",
                                               "с проводником"};

// Appends `extra` only when the whole text still fits the field.
void AppendIfFits(std::string& text, const std::string& extra, std::size_t capacity) {
  // The lengths come from Utf8Length, and extra is added whole or not at all, never cut.
  if (Utf8Length(text) + Utf8Length(extra) <= capacity) text += extra;
}

std::array<std::uint8_t, kRecordSize> MakeQuest(int index, Lcg& rng) {
  std::array<std::uint8_t, kRecordSize> record{};
  const std::span<std::uint8_t> bytes(record);
  // Quests 0–4 belong to map 1 and quests 35–39 to map 8.
  const int home = 1 + index / 5;
  WriteShortText(bytes.subspan(0, 51), kNames[index]);
  // The level is 1 + 3 × index plus 0..2, so quest 0 gets 1..3 and quest 39 gets 118..120, within
  // a byte.
  record[51] = static_cast<std::uint8_t>(1 + index * 3 + rng.Range(0, 2));
  const int points = rng.Range(1, 5);
  int otherMap = 0;
  for (int k = 0; k < points; ++k) {
    int map = home;
    // The first point is always on the home map. Each later one has a one in five chance of moving
    // to the next map, or to map 7 from map 8. The short-circuit means k = 0 draws no number, so
    // the rng sequence depends on the point count.
    if (k > 0 && rng.Range(0, 4) == 0) map = home == 8 ? 7 : home + 1;
    // Every moved point of a quest goes to the same neighbour, so otherMap holds that one map or
    // stays 0.
    if (map != home) otherMap = map;
    record[52 + k] = static_cast<std::uint8_t>(map);
    // The coordinates are kept within 12..243.
    record[57 + k] = static_cast<std::uint8_t>(rng.Range(12, 243));
    record[62 + k] = static_cast<std::uint8_t>(rng.Range(12, 243));
    const char* text = kPointTexts[rng.Range(0, static_cast<int>(kPointTexts.size()) - 1)];
    WriteShortText(bytes.subspan(67 + 31 * k, 31), text);
  }
  std::string path = kMapNames[home - 1];
  // The neighbour's name is added only when the whole path still fits in 30 characters.
  if (otherMap != 0) AppendIfFits(path, std::string(" - ") + kMapNames[otherMap - 1], 30);
  // One quest in four gets a note. The note's index is drawn only then, so this choice also shifts
  // the later quests' numbers.
  if (rng.Range(0, 3) == 0) AppendIfFits(path, std::string(", ") + kNotes[rng.Range(0, 3)], 30);
  WriteShortText(bytes.subspan(222, 31), path);
  return record;
}

}  // namespace

WriteResult WriteQuests(const OutputFolder& out) {
  // All 40 quests share one generator in order, so changing one quest's draws changes every quest
  // after it.
  Lcg rng(20240611u);
  std::vector<std::uint8_t> file;
  for (int i = 0; i < static_cast<int>(kNames.size()); ++i) {
    const auto record = MakeQuest(i, rng);
    file.insert(file.end(), record.begin(), record.end());
  }
  return out.Write("VM-quests.dat", file);
}

}  // namespace velmora
