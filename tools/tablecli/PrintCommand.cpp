/*
 * Shows one table or script file on standard output, choosing the reader by the ending of its
 * name. Both table formats end in the same walk over header and rows, while a script is parsed
 * into a tree of nodes that is walked recursively. Each reader works on an object made here or by
 * the parser, prints from it and then releases it, so nothing printed may be kept beyond that
 * point. Failures go to standard error and give the exit value 1.
 */
#include <cstdint>
#include <cstdio>
#include <string>

#include "modules/depot/ScriptParser.h"
#include "modules/depot/ScriptScramble.h"
#include "tablekeep/AsciiText.h"
#include "tablekeep/CseTable.h"
#include "tablekeep/CsvTable.h"
#include "tools/tablecli/Commands.h"
#include "tools/tablecli/Cp936.h"
#include "tools/tablecli/FileBytes.h"

namespace tablecli {

namespace {

// Holds nothing but the choice of encoding, so one const Printer serves the whole command. Text
// from the file goes through Text; counts and labels are ASCII and go straight to printf, which
// shares the stdout buffer with fwrite, so the order on screen is kept.
class Printer {
 public:
  explicit Printer(bool toUtf8) : m_toUtf8(toUtf8) {}

  // Writes text (code page 936) as it is, or as UTF-8 when asked.
  void Text(const std::string& text) const {
    std::string shown = text;
    std::string error;
    // A text that does not convert is shown in its own bytes, so one bad cell does not stop the
    // listing. It is set again because a failed conversion may have touched shown.
    if (m_toUtf8 && !Cp936ToUtf8(text, &shown, &error)) shown = text;
    std::fwrite(shown.data(), 1, shown.size(), stdout);
  }

  void Cells(ITableObject* row) const {
    for (int32_t c = 0; c < row->GetCount(); ++c) {
      if (c > 0) Text(" | ");
      const TableValue* cell = row->ItemByIndex(c);
      // The tag is tested before the payload is read as text. Any other cell prints as empty but
      // keeps its separator, so the columns still count correctly.
      Text(cell->tag == kTableText ? cell->payload.text : "");
    }
    Text("\n");
  }

  void Table(tablekeep::CTableBase& table) const {
    ITableObject* header = table.Header();
    std::printf("separator: %s\nheader (%d cells): ", table.Separator() == ',' ? "comma" : "blank",
                static_cast<int>(header->GetCount()));
    Cells(header);
    std::printf("rows: %d\n", static_cast<int>(table.GetCount()));
    for (int32_t r = 0; r < table.GetCount(); ++r) {
      std::printf("[%d] ", static_cast<int>(r));
      // The payload is read as an object without a look at the tag, which relies on the items of a
      // table being its rows.
      Cells(table.ItemByIndex(r)->payload.object);
    }
  }

  void Node(depot::CScriptNode& node, int depth) const {
    // Two blanks for each level: depth 3 gives six.
    const std::string indent(2 * depth, ' ');
    for (const depot::ScriptValue& value : node.Values()) {
      Text(indent + value.key + " =");
      for (size_t i = 0; i < value.items.size(); ++i) {
        const depot::ScriptScalar& item = value.items[i];
        // Only text is quoted, so the integer 5 and the text "5" can be told apart in the listing.
        Text(std::string(i > 0 ? ", " : " ") + (item.isInteger ? item.text : "\"" + item.text + "\""));
      }
      Text("\n");
    }
    // Children follow after all values of the node, and each closes its brace at the indent of its
    // own heading.
    for (int32_t i = 0; i < node.Count(); ++i) {
      auto* child = static_cast<depot::CScriptNode*>(node.Item(i));
      Text(indent + "[" + std::to_string(i) + "] " + child->GetName() + " {\n");
      Node(*child, depth + 1);
      Text(indent + "}\n");
    }
  }

 private:
  bool m_toUtf8;
};

bool EndsWith(const std::string& path, const char* ending) {
  // Compares the last four characters without regard to case, so "A.CSV" matches ".csv". The
  // ending passed in must be four characters long, and the size test keeps the pointer from
  // starting before a shorter path.
  return path.size() >= 4 && tablekeep::EqualNoCase(path.c_str() + path.size() - 4, ending);
}

int Fail(const std::string& path, const std::string& message) {
  std::fprintf(stderr, "tablecli: %s: %s\n", path.c_str(), message.c_str());
  return 1;
}

// Prints a table the library has read (the loader's answer: true when it read a header).
template <typename Table, typename Loader>
int PrintTable(const std::string& path, const Printer& printer, Loader load) {
  // The table is given up through Release on both outcomes, and only after printing, because the
  // header and rows are reached through it.
  Table* table = new Table();
  const bool loaded = load(*table);
  if (loaded) printer.Table(*table);
  table->Release();
  return loaded ? 0 : Fail(path, "cannot be read as a table");
}

int PrintCsv(const std::string& path, const Printer& printer) {
  return PrintTable<tablekeep::CCsvTable>(
      path, printer, [&path](tablekeep::CCsvTable& table) { return table.LoadFile(path.c_str()); });
}

// A CSE is checked before the library reads it: a file cut short or a plain text under a .cse
// name would otherwise print as garbage.
int PrintCse(const std::string& path, const Printer& printer) {
  std::string bytes;
  std::string text;
  std::string error;
  if (!ReadFileBytes(path, &bytes)) return Fail(path, "cannot read");
  // The line checks find no fault in a file without lines, so an empty one has to be refused here.
  if (bytes.empty()) return Fail(path, "empty");
  if (!UnscrambleChecked(bytes, &text, &error)) return Fail(path, error);
  // The library gets the bytes still scrambled; the unscrambled text served only for the check.
  // The lambda may hold bytes by reference because PrintTable calls it before it returns.
  return PrintTable<tablekeep::CCseTable>(path, printer, [&bytes](tablekeep::CCseTable& table) {
    tablekeep::CCseText cse;
    return cse.OpenMemory(reinterpret_cast<const uint8_t*>(bytes.data()),
                          static_cast<uint32_t>(bytes.size())) &&
           table.LoadText(cse);
  });
}

int PrintScript(const std::string& path, const char* key, const Printer& printer) {
  std::string text;
  std::string error;
  if (!ReadFileBytes(path, &text)) return Fail(path, "cannot read");
  // MakeRes scrambles with this same call, so it has to undo itself under the same key. A .scp
  // comes here with a null key, a .res with the one from the options.
  depot::ScrambleScript(&text[0], text.size(), key);
  depot::CScriptNode* root = depot::ParseScript(text.data(), text.size(), path.c_str(), &error);
  if (root == nullptr) {
    // A wrong key turns a good .res into text that cannot parse.
    if (key != nullptr) error += " (a .res file opens with its key: is --key right?)";
    std::fprintf(stderr, "tablecli: %s\n", error.c_str());
    return 1;
  }
  printer.Node(*root, 0);
  root->Release();
  return 0;
}

}  // namespace

// Needs at least one entry in options.files. The name alone picks the reader; the contents are not
// looked at to choose one.
int Print(const Options& options) {
  const std::string& path = options.files[0];
  const Printer printer(options.toUtf8);
  if (EndsWith(path, ".csv")) return PrintCsv(path, printer);
  if (EndsWith(path, ".cse")) return PrintCse(path, printer);
  if (EndsWith(path, ".scp")) return PrintScript(path, nullptr, printer);
  if (EndsWith(path, ".res")) return PrintScript(path, options.key.c_str(), printer);
  std::fprintf(stderr, "tablecli: %s: not a .csv, .cse, .scp or .res file\n", path.c_str());
  return 1;
}

}  // namespace tablecli
