// Checks screenshots of the window: each must show a picture (more than a
// handful of distinct colours), and no two may be the same picture.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Loads the images named on the command line into flat pixel lists, counts the distinct colours of
// each and compares it with the images before it. A load failure ends the run at once with 1,
// while too few colours or a duplicate only clears a flag, so the remaining images are still
// reported.
struct Picture {
  std::string path;
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // RGBA
};

bool load(const std::string& path, Picture& picture) {
  SDL_Surface* read = IMG_Load(path.c_str());
  if (!read) {
    std::cerr << path << ": cannot be read (" << IMG_GetError() << ")\n";
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(read);
  if (!rgba) return false;
  picture.path = path;
  picture.width = rgba->w;
  picture.height = rgba->h;
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch, which is in bytes, because a surface may pad its rows; copying
    // only w pixels keeps padding out of the colour count and the comparison.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
    picture.pixels.insert(picture.pixels.end(), row, row + rgba->w);
  }
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t kFewestColours = 16;
  if (argc < 2) {
    std::cerr << "usage: quiz-png-check PNG...\n";
    return 2;
  }
  std::vector<Picture> pictures;
  bool ok = true;
  for (int i = 1; i < argc; ++i) {
    Picture picture;
    if (!load(argv[i], picture)) return 1;
    std::set<std::uint32_t> colours(picture.pixels.begin(), picture.pixels.end());
    std::cout << picture.path << ": " << picture.width << "x" << picture.height << ", " << colours.size()
              << " colours\n";
    // Exactly 16 colours still fails; 17 is the least that passes.
    if (colours.size() <= kFewestColours) {
      std::cerr << picture.path << ": looks blank (" << colours.size() << " distinct colours)\n";
      ok = false;
    }
    // Comparing before the push keeps a picture from matching itself.
    for (const Picture& earlier : pictures)
      if (earlier.width == picture.width && earlier.height == picture.height && earlier.pixels == picture.pixels) {
        std::cerr << picture.path << " is the same picture as " << earlier.path << "\n";
        ok = false;
      }
    pictures.push_back(std::move(picture));
  }
  return ok ? 0 : 1;
}
