// Lays SVG pictures out on one PNG, drawn by the game's own rasteriser, so that they can be judged side by side.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace {

constexpr int MaxSheetWidth = 1600;
constexpr int Gap = 4;
constexpr SDL_Color Background{0x4A, 0x3C, 0x40, 0xFF};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface. Call it right after the SDL call that made it, since the message
// comes from SDL's last error.
Surface Checked(SDL_Surface* surface, const std::string& what) {
  if (!surface) throw std::runtime_error(what + ": " + SDL_GetError());
  return {surface, SDL_FreeSurface};
}

Surface Rasterise(const char* path, int cellSize) {
  // The loader does not close the stream, so the pointer does it on return. A file that failed to
  // open ends up in Checked as a null surface.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path, "rb"), SDL_RWclose);
  return Checked(file ? IMG_LoadSizedSVG_RW(file.get(), cellSize, cellSize) : nullptr, path);
}

// Needs at least one picture, or the cell width would be 0 and the division below would fail; main
// sees to that.
Surface LayOut(const std::vector<Surface>& pictures) {
  int cellWidth = 0;
  int cellHeight = 0;
  for (const Surface& picture : pictures) {
    cellWidth = std::max(cellWidth, picture->w + Gap);
    cellHeight = std::max(cellHeight, picture->h + Gap);
  }
  const int count = static_cast<int>(pictures.size());
  // With cells 400 wide, 1600 / 400 gives 4 columns, and 10 pictures need (10 + 3) / 4 = 3 rows. A
  // cell wider than the limit still gets one column.
  const int columns = std::clamp(MaxSheetWidth / cellWidth, 1, count);
  const int rows = (count + columns - 1) / columns;

  Surface sheet = Checked(
      SDL_CreateRGBSurfaceWithFormat(0, columns * cellWidth, rows * cellHeight, 32, SDL_PIXELFORMAT_RGBA32), "sheet");
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, Background.r, Background.g, Background.b));
  for (int i = 0; i < count; ++i) {
    SDL_Surface* picture = pictures[i].get();
    // Centres each picture in its cell: with 4 columns of 400, picture 5 of width 396 starts at 1
    // * 400 + 2 = 402.
    SDL_Rect place{.x = i % columns * cellWidth + (cellWidth - picture->w) / 2,
                   .y = i / columns * cellHeight + (cellHeight - picture->h) / 2};
    SDL_BlitSurface(picture, nullptr, sheet.get(), &place);
  }
  return sheet;
}

void MakeSheet(const char* out, int cellSize, std::span<char*> files) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<Surface> pictures;
  for (const char* file : files) pictures.push_back(Rasterise(file, cellSize));
  // Taken before the layout, so the figure covers only reading and rasterising.
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;

  if (IMG_SavePNG(LayOut(pictures).get(), out) != 0) throw std::runtime_error(SDL_GetError());
  std::cout << files.size() << " pictures, " << taken.count() / files.size() << " ms each\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::span arguments(argv, argc);
  // Too few arguments and a size that is not a number both give 0, and so end in the usage text.
  const int cellSize = argc > 3 ? std::atoi(arguments[2]) : 0;
  if (cellSize <= 0) {
    std::cerr << "usage: contact-sheet OUT.png CELL_SIZE FILES...\n";
    return EXIT_FAILURE;
  }
  try {
    MakeSheet(arguments[1], cellSize, arguments.subspan(3));
  } catch (const std::runtime_error& error) {
    std::cerr << "contact-sheet: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
