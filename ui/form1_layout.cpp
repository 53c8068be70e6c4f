#include "ui/form1_layout.h"

#include "core/texts.h"

namespace perekhod {

const char* InitialText(const ControlRow& row) {
  struct {
    const char* operator()(std::monostate) const { return nullptr; }
    const char* operator()(Text key) const { return Tr(key); }
    const char* operator()(const char* plain) const { return plain; }
  } text;
  return std::visit(text, row.text);
}

}  // namespace perekhod
