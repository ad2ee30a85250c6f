// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pipeline's first steps: the file's text, its sections, the header row,
// the layout and the columns, and the rows under the header.
#include <algorithm>
#include <cstring>

#include "csv/csv_field.h"
#include "csv/import_choices.h"
#include "csv/import_file_bytes.h"
#include "csv/import_guess.h"
#include "csv/import_layout.h"
#include "csv/import_pipeline.h"
#include "csv/import_text.h"
#include "csv/import_values.h"
#include "platform/bytestring.h"
#include "platform/codepage.h"
#include "platform/window_text.h"

namespace kelvo {

namespace {

constexpr int kHeaderSearchRows = 30;   // title rows above the header row
constexpr size_t kReadProgressStep = 4096;  // rows between progress reports

struct Section {
  std::string name;    // as the file writes it (UTF-8 or code page, as the text)
  std::string folded;  // UTF-8
  size_t begin = 0;    // its rows: after the section line, up to the next
  size_t end = 0;
  int firstLine = 1;
};

std::string ToUtf8(std::string_view field, bool utf8) {
  return utf8 ? std::string(field) : CodePageToUtf8(field);
}
std::string FieldToCodePage(std::string_view field, bool utf8) {
  return utf8 ? Utf8ToCodePage(field) : std::string(field);
}

// "## Log", "##Refuelling", "#Servicio", perhaps quoted and followed by
// empty fields: the section's name.
bool SectionLine(std::string_view line, std::string_view& name) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ',' || line.back() == ';' ||
                           line.back() == '\t' || line.back() == ' '))
    line.remove_suffix(1);
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
  if (line.empty() || line.front() != '#') return false;
  while (!line.empty() && line.front() == '#') line.remove_prefix(1);
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  if (line.empty() || line.find_first_of(",;\t\"") != std::string_view::npos) return false;
  name = line;
  return true;
}

std::vector<Section> FindSections(std::string_view text, bool utf8) {
  std::vector<Section> sections;
  size_t pos = 0;
  int line = 1;
  while (pos < text.size()) {
    const void* nl = std::memchr(text.data() + pos, '\n', text.size() - pos);
    const size_t end = nl ? static_cast<size_t>(static_cast<const char*>(nl) - text.data()) : text.size();
    std::string_view name;
    if ((text[pos] == '#' || (text[pos] == '"' && pos + 1 < end && text[pos + 1] == '#')) &&
        SectionLine(text.substr(pos, end - pos), name)) {
      if (!sections.empty()) sections.back().end = pos;
      Section s;
      s.name = std::string(name);
      s.folded = FoldedHeaderName(ToUtf8(name, utf8));
      s.begin = nl ? end + 1 : end;
      s.end = text.size();
      s.firstLine = line + 1;
      sections.push_back(std::move(s));
    }
    pos = nl ? end + 1 : end;
    ++line;
  }
  return sections;
}

bool KnownName(std::string_view folded) {
  for (const ImportLayout* layout : KnownLayouts())
    for (const LayoutColumn& c : layout->columns)
      if (folded == c.name) return true;
  return false;
}

struct HeaderRow {
  std::vector<std::string> fields;  // as written (UTF-8 or code page)
  std::vector<std::string> folded;
  size_t restOffset = 0;  // where the rows under it start in the section's text
  int restLine = 0;
  int line = 0;
  int known = 0;
  char delimiter = ',';
  size_t rowOffset = 0;  // where the row itself starts, and its line
  int rowLine = 0;
};

// The first row of the section that names at least two known columns, read
// with delimiter; known is 0 when none does.
HeaderRow FindHeader(std::string_view text, int firstLine, char delimiter, bool utf8) {
  CsvReader reader(text, delimiter, false, firstLine);
  CsvRow row;
  HeaderRow header;
  for (int n = 0; n < kHeaderSearchRows && reader.Next(row); ++n) {
    int known = 0;
    std::vector<std::string> folded;
    for (const std::string_view f : row.fields) {
      const std::string name = ToUtf8(f, utf8);
      folded.push_back(FoldedHeaderName(name));
      if (KnownName(folded.back()) || ReadHeaderName(SpreadsheetLayout(), name).meaning != ColumnMeaning::kIgnored)
        ++known;
    }
    if (known >= 2) {
      header.fields.assign(row.fields.begin(), row.fields.end());
      header.folded = std::move(folded);
      header.restOffset = text.size() - reader.Rest().size();
      header.restLine = reader.Line();
      header.line = row.firstLine;
      header.known = known;
      return header;
    }
  }
  return header;
}

// The first row that is not blank, as the header when no row names two
// known columns.
HeaderRow FirstRow(std::string_view text, int firstLine, bool utf8) {
  HeaderRow header;
  size_t pos = 0;
  int line = firstLine;
  while (pos < text.size()) {
    const std::string_view rest = text.substr(pos);
    const std::string_view first = FirstLine(rest);
    if (first.find_first_not_of(" \t,;") != std::string_view::npos) break;
    const size_t nl = rest.find('\n');
    pos = nl == std::string_view::npos ? text.size() : pos + nl + 1;
    ++line;
  }
  if (pos >= text.size()) return header;
  const std::string_view rest = text.substr(pos);
  header.delimiter = GuessDelimiter(FirstLine(rest));
  CsvReader reader(rest, header.delimiter, false, line);
  CsvRow row;
  reader.Next(row);
  header.fields.assign(row.fields.begin(), row.fields.end());
  for (const std::string& f : header.fields) header.folded.push_back(FoldedHeaderName(ToUtf8(f, utf8)));
  header.rowOffset = pos;
  header.rowLine = line;
  header.restOffset = pos + (rest.size() - reader.Rest().size());
  header.restLine = reader.Line();
  header.line = row.firstLine;
  return header;
}

bool HasAll(const std::vector<std::string>& folded, const std::vector<const char*>& names) {
  for (const char* name : names) {
    bool found = false;
    for (const std::string& f : folded) found = found || f == name;
    if (!found) return false;
  }
  return true;
}

const ImportLayout& RecogniseLayout(const std::vector<std::string>& folded, const std::string& section) {
  for (const ImportLayout* layout : KnownLayouts()) {
    for (const std::vector<const char*>& marks : layout->marks)
      if (HasAll(folded, marks)) return *layout;
    if (layout->marks.empty())
      for (const char* s : layout->sections)
        if (section == s) return *layout;
  }
  return SpreadsheetLayout();
}

bool IsFillUpSection(const std::string& folded) {
  for (const ImportLayout* layout : KnownLayouts())
    for (const char* s : layout->sections)
      if (folded == s) return true;
  return false;
}

// The row of values under the header row of a units section, by folded
// column name.
std::vector<std::pair<std::string, std::string>> SectionValues(std::string_view text, bool utf8) {
  CsvReader reader(text, ',', false);
  CsvRow header, values;
  std::vector<std::pair<std::string, std::string>> out;
  if (!reader.Next(header) || !reader.Next(values)) return out;
  for (size_t i = 0; i < header.fields.size() && i < values.fields.size(); ++i)
    out.emplace_back(FoldedHeaderName(ToUtf8(header.fields[i], utf8)),
                     std::string(AsciiTrimmed(values.fields[i])));
  return out;
}

template <typename Unit>
std::optional<Unit> Code(const std::vector<std::pair<const char*, Unit>>& codes, std::string_view value) {
  for (const auto& [code, unit] : codes)
    if (value == code) return unit;
  return std::nullopt;
}

// Fuelio's vehicle row: the distance unit and the tanks' volume units.
void ReadUnitsSection(const ImportLayout& layout, const std::vector<Section>& sections, std::string_view text,
                      bool utf8, std::optional<DistanceUnit>& distance,
                      std::vector<std::optional<VolumeUnit>>& tanks) {
  if (!layout.units) return;
  const UnitsSection& u = *layout.units;
  for (const Section& s : sections) {
    if (s.folded != u.section) continue;
    tanks.assign(u.tankVolumes.size(), std::nullopt);
    for (const auto& [name, value] : SectionValues(text.substr(s.begin, s.end - s.begin), utf8)) {
      if (name == u.distance) distance = Code(u.distanceCodes, value);
      for (size_t t = 0; t < tanks.size(); ++t)
        if (name == u.tankVolumes[t]) tanks[t] = Code(u.volumeCodes, value);
    }
    return;
  }
}

// A field of a layout that writes its texts in single quotes ('Aral'): the
// value inside them. The one place they are dropped.
std::string_view WithoutSingleQuotes(std::string_view f) {
  if (f.size() >= 2 && f.front() == '\'' && f.back() == '\'') return f.substr(1, f.size() - 2);
  return f;
}

// The pipeline's first steps on bytes it owns: the rows' fields stay where
// they are in the text, and only those that are unquoted or converted are
// copied, apart.
// How many known column names the best header row of text gives.
int KnownHeaderNames(const ImportText& text) {
  int known = 0;
  for (const char d : {',', ';', '\t'}) known = std::max(known, FindHeader(text.text, 1, d, text.utf8).known);
  return known;
}

ImportSource ReadOwned(std::string bytes, const ImportLocale& locale, ImportProgress* progress,
                       std::optional<TextEncoding> encoding) {
  ImportSource source;
  source.locale = locale;
  // A file that is not UTF-8 is read each way, and the evidence decides.
  ImportText readings[3];
  DecodeImportText(bytes, readings[0], encoding);
  ImportText* chosen = &readings[0];
  if (readings[0].undecided) {
    const bool gbFirst = readings[0].encoding == TextEncoding::kGb18030;
    DecodeImportText(bytes, readings[1], gbFirst ? TextEncoding::kUtf8 : TextEncoding::kGb18030);
    DecodeImportText(bytes, readings[2], TextEncoding::kWindows1252);
    // In the order that wins a tie.
    ImportText* const order[] = {gbFirst ? &readings[0] : &readings[1], gbFirst ? &readings[1] : &readings[0],
                                 &readings[2]};
    int bestKnown = -1;
    size_t bestUnlikely = 0;
    for (ImportText* t : order) {
      const int known = KnownHeaderNames(*t);
      const size_t unlikely = UnlikelyCharacters(bytes, t->encoding);
      if (known > bestKnown || (known == bestKnown && unlikely < bestUnlikely)) {
        bestKnown = known;
        bestUnlikely = unlikely;
        chosen = t;
      }
    }
  }
  ImportText& text = *chosen;
  source.encoding = {text.encoding, encoding ? ChoiceSource::kUser : ChoiceSource::kFile};
  if (progress) progress->total = text.text.size();
  const bool utf8 = text.utf8;
  source.rows.utf8 = utf8;

  // The section to read: the fill-ups of a layout that writes sections, else
  // the first with a header row.
  const std::vector<Section> sections = FindSections(text.text, utf8);
  std::string_view body = text.text;
  int bodyLine = 1;
  std::string sectionFolded;
  HeaderRow header;
  char delimiter = ',';
  auto tryHeader = [&](std::string_view t, int line) {
    HeaderRow best;
    char bestDelimiter = ',';
    for (const char d : {',', ';', '\t'}) {
      HeaderRow h = FindHeader(t, line, d, utf8);
      if (h.known > best.known || (h.known == best.known && h.known > 0 && h.line < best.line)) {
        best = std::move(h);
        bestDelimiter = d;
      }
    }
    header = std::move(best);
    delimiter = bestDelimiter;
    return header.known > 0;
  };
  if (sections.empty()) {
    tryHeader(body, bodyLine);
  } else {
    const Section* chosen = nullptr;
    for (const Section& s : sections)
      if (!chosen && IsFillUpSection(s.folded)) chosen = &s;
    for (const Section& s : sections)
      if (!chosen && tryHeader(text.text.substr(s.begin, s.end - s.begin), s.firstLine)) chosen = &s;
    if (!chosen) chosen = &sections.front();
    body = text.text.substr(chosen->begin, chosen->end - chosen->begin);
    bodyLine = chosen->firstLine;
    sectionFolded = chosen->folded;
    source.section = FieldToCodePage(chosen->name, utf8);
    for (const Section& s : sections) source.sections.push_back(FieldToCodePage(s.name, utf8));
    tryHeader(body, bodyLine);
  }
  if (header.known == 0) {
    header = FirstRow(body, bodyLine, utf8);
    if (header.fields.empty()) {
      source.error = WindowText("CImportPreviewDlg", "文件中没有任何内容。");
      return source;
    }
    delimiter = header.delimiter;
    // A first row of numbers and dates is no header but the first fill-up:
    // the file has no header row, and every meaning is read from the values.
    int values = 0, fields = 0;
    for (const std::string& f : header.fields) {
      if (IsBlank(f)) continue;
      ++fields;
      DateParts parts;
      if (ParseImportNumber(f, DecimalMark::kPoint) || ParseImportNumber(f, DecimalMark::kComma) ||
          ReadDateParts(f, DateOrder::kDayMonth, parts) || ReadDateParts(f, DateOrder::kMonthDay, parts))
        ++values;
    }
    if (fields > 0 && 2 * values >= fields) {
      header.restOffset = header.rowOffset;
      header.restLine = header.rowLine;
      header.line = 0;
      for (std::string& f : header.fields) f.clear();
      for (std::string& f : header.folded) f.clear();
    }
  }
  source.headerLine = header.line;
  source.delimiter = delimiter;

  const ImportLayout& layout = RecogniseLayout(header.folded, sectionFolded);
  source.layout = &layout;

  // The columns and what their names say.
  std::optional<DistanceUnit> fileDistance;
  ReadUnitsSection(layout, sections, text.text, utf8, fileDistance, source.tankUnits);
  source.columns.resize(header.fields.size());
  source.guess.meanings.assign(header.fields.size(), ColumnMeaning::kIgnored);
  bool taken[kColumnMeaningCount] = {};
  for (size_t i = 0; i < header.fields.size(); ++i) {
    ImportColumn& column = source.columns[i];
    column.header = FieldToCodePage(AsciiTrimmed(header.fields[i]), utf8);
    const HeaderName name = ReadHeaderName(layout, ToUtf8(header.fields[i], utf8));
    const LayoutColumn* known = name.known;
    column.named = known || name.byUnit;
    if (name.meaning == ColumnMeaning::kIgnored) continue;
    const int m = static_cast<int>(name.meaning);
    column.distanceUnit = known && known->distance ? known->distance : DistanceUnitNamed(name.unit);
    column.volumeUnit = known && known->volume ? known->volume : VolumeUnitNamed(name.unit);
    if (!column.volumeUnit && name.meaning == ColumnMeaning::kUnitPrice) {
      // "€/gal": the price's unit is the file's volume unit.
      const size_t slash = name.unit.rfind('/');
      if (slash != std::string::npos) column.volumeUnit = VolumeUnitNamed(AsciiTrimmed(name.unit.substr(slash + 1)));
    }
    if (taken[m]) continue;  // each meaning to its first column (Drivvo's second fuel)
    taken[m] = true;
    source.guess.meanings[i] = name.meaning;
    if (name.meaning == ColumnMeaning::kOdometer && !column.distanceUnit)
      column.distanceUnit = fileDistance;
    if (name.meaning == ColumnMeaning::kVolume) {
      // The header's unit is tank 1's; the vehicle row's codes the others'.
      if (!column.volumeUnit && !source.tankUnits.empty()) column.volumeUnit = source.tankUnits[0];
      if (column.volumeUnit && !source.tankUnits.empty()) source.tankUnits[0] = column.volumeUnit;
    }
    // A column named only "price" (a layout's own name for a column says
    // what it holds).
    if (source.priceColumn < 0 && name.onlyPrice) source.priceColumn = static_cast<int>(i);
  }

  // The rows under the header row, in one buffer.
  ImportRows& rows = source.rows;
  const std::string_view rest = body.substr(header.restOffset);
  CsvReader reader(rest, delimiter, utf8, header.restLine);
  std::string& base = text.converted.empty() ? bytes : text.converted;  // what text.text is in
  const char* const baseData = base.data();
  const size_t baseSize = base.size();
  std::string copied;  // fields unquoted or converted, at offsets after base
  // Left to grow as it needs, not reserved for the whole text: the room it
  // never fills would lie untouched inside the heap, and the import's later
  // arrays, placed there, would each page fault on it. That serves the "CSV
  // import" bench row.
  const size_t lines = static_cast<size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1;
  rows.rows.reserve(lines);
  rows.fields.reserve(lines * header.fields.size());
  CsvRow row;
  size_t count = 0;
  while (reader.Next(row)) {
    if (progress && ++count % kReadProgressStep == 0) {
      progress->done = static_cast<std::uint64_t>(reader.Rest().data() - text.text.data());
      if (progress->cancel) {
        source.cancelled = true;
        return source;
      }
    }
    bool blank = true;
    for (const std::string_view f : row.fields) blank = blank && IsBlank(f);
    if (blank) continue;
    ImportRows::Row r;
    r.firstLine = row.firstLine;
    r.lastLine = row.lastLine;
    r.firstField = static_cast<std::uint32_t>(rows.fields.size());
    r.fieldCount = static_cast<std::uint32_t>(row.fields.size());
    if (row.unterminatedQuote)
      r.text = ImportRows::Text::kUnclosedQuote;
    else if (text.HasBadLine(row.firstLine, row.lastLine))
      r.text = ImportRows::Text::kBadBytes;
    for (std::string_view f : row.fields) {
      if (layout.singleQuotes) f = WithoutSingleQuotes(f);
      size_t offset;
      if (f.data() >= baseData && f.data() + f.size() <= baseData + baseSize) {
        offset = static_cast<size_t>(f.data() - baseData);
      } else {
        offset = baseSize + copied.size();
        copied.append(f);
      }
      rows.fields.push_back({static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(f.size())});
    }
    rows.rows.push_back(r);
  }
  rows.bytes = std::move(base);
  rows.copied = std::move(copied);
  if (progress) progress->done = text.text.size();

  // Samples and each column's own decimal mark.
  constexpr size_t kMarkRows = 2000;
  for (size_t c = 0; c < source.columns.size(); ++c) {
    ImportColumn& column = source.columns[c];
    int samples = 0, point = 0, comma = 0;
    for (size_t i = 0; i < rows.rows.size() && i < kMarkRows; ++i) {
      const std::string_view f = rows.Field(rows.rows[i], static_cast<int>(c));
      if (IsBlank(f)) continue;
      if (samples < 2) column.samples[samples++] = std::string(f);
      if (const std::optional<DecimalMark> mark = DecimalMarkOf(f))
        ++(*mark == DecimalMark::kPoint ? point : comma);
    }
    if (point != comma) column.decimalMark = point > comma ? DecimalMark::kPoint : DecimalMark::kComma;
  }

  GuessMeaningsFromValues(source);
  DecideChoices(source, source.guess);
  return source;
}

}  // namespace

ImportSource ReadImportSource(std::string_view bytes, const ImportLocale& locale, ImportProgress* progress,
                              std::optional<TextEncoding> encoding) {
  return ReadOwned(std::string(bytes), locale, progress, encoding);
}

ImportSource ReadImportSourceFile(const std::string& path, const ImportLocale& locale,
                                  ImportProgress* progress, std::optional<TextEncoding> encoding) {
  std::string bytes;
  ImportSource source;
  if (!ReadImportFileBytes(path, bytes, source.error)) return source;
  return ReadOwned(std::move(bytes), locale, progress, encoding);
}

const char* TextEncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf8:
      return "UTF-8";
    case TextEncoding::kGb18030:
      return "GB18030";
    case TextEncoding::kWindows1252:
      return "Windows-1252";
    case TextEncoding::kIso885915:
      return "ISO-8859-15";
  }
  return "UTF-8";
}

}  // namespace kelvo
