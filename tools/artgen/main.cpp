// artgen: draws every picture and synthesises every sound of the game, and the program's icon, into
// the asset root, or draws one contact sheet for review.
//   artgen ASSET_ROOT
//   artgen --contact-sheet FILE [--size Small|Medium|Large|XLarge] [--match TEXT]
#include "core/ContactSheet.h"
#include "core/Render.h"
#include "core/SizeClass.h"
#include "icon/AppIcon.h"
#include "samples/ToolkitSamples.h"
#include "sound/SoundAssets.h"

#include <cstdio>
#include <string_view>

namespace {

int usage() {
    std::fprintf(stderr, "usage: artgen ASSET_ROOT\n"
                         "       artgen --contact-sheet FILE [--size Small|Medium|Large|XLarge] [--match TEXT]\n");
    // Status 2 marks a bad command line; 1 is kept for output that could not be written.
    return 2;
}

int contactSheet(int argc, char** argv) {
    // Program name, switch and FILE make 3 arguments and each option adds a pair, so an even count
    // means an option lacks its value.
    if (argc < 3 || argc % 2 == 0) return usage();
    std::string_view sizeName = "Medium";
    std::string_view match;
    // A repeated option simply replaces the earlier value.
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--size")
            sizeName = argv[i + 1];
        else if (option == "--match")
            match = argv[i + 1];
        else
            return usage();
    }
    const auto size = artgen::findSizeClass(sizeName);
    if (!size) {
        std::fprintf(stderr, "artgen: unknown size class %.*s\n", static_cast<int>(sizeName.size()), sizeName.data());
        return 2;
    }
    return artgen::writeContactSheet(argv[2], *size, match) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--contact-sheet") return contactSheet(argc, argv);
    if (argc != 2 || argv[1][0] == '-') return usage();
    const std::filesystem::path root = argv[1];
    const bool picturesWritten = artgen::writePictures(root);
    const bool soundsWritten = artgen::sound::writeSounds(root);
    const bool samplesWritten = artgen::writeToolkitSamples(root);
    const bool iconsWritten = artgen::writeAppIcons(root);
    return picturesWritten && soundsWritten && samplesWritten && iconsWritten ? 0 : 1;
}
