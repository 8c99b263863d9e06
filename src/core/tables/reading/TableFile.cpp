/*
 * Loads a table's file whole, strips a leading byte-order mark and refuses text that is not UTF-8.
 * The readers keep the text so that `ErrorAt` can turn a byte offset into a line and column.
 */
#include "core/tables/reading/TableFile.h"

#include <fstream>

#include <utf8cpp/utf8.h>

namespace Vask {

TableFile::TableFile(const std::filesystem::path& assetDir, std::string_view name) : path(assetDir / "Table" / name) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw TableError(path, error.message());
  text.resize(size);
  // Binary mode keeps line ends untranslated, so the bytes read match the size asked for.
  std::ifstream stream(path, std::ios::binary);
  if (!stream.read(text.data(), std::ssize(text))) throw TableError(path, "the file cannot be read");

  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  const char* begin = text.data();
  const std::size_t validBytes = utf8::find_invalid(begin, begin + text.size()) - begin;
  if (validBytes < text.size()) throw ErrorAt(validBytes, "the text is not UTF-8");
}

TableError TableFile::ErrorAt(std::size_t offset, std::string_view problem) const {
  int line = 1;
  int column = 1;
  for (const char byte : std::string_view(text).substr(0, offset)) {
    // Continuation bytes have the form 10xxxxxx; skipping them makes a two-byte "é" one column.
    const bool continuesCharacter = (byte & 0xC0) == 0x80;
    if (byte == '\n') {
      ++line;
      column = 1;
    } else if (!continuesCharacter) {
      ++column;
    }
  }
  return {path, line, column, problem};
}

}  // namespace Vask
