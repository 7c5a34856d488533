/*
 * Lays the game's pictures out in captioned grids and writes them as numbered PNG files.
 * WriteSheets gathers name and picture pairs from the loaded tables, Write cuts each list into
 * pages, and DrawSheet turns one page into a bitmap. The database behind SuperGameMaster has to be
 * loaded first, since it is dereferenced at once.
 */
#include "world/Sheets.h"

#include <filesystem>
#include <span>

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "pictures/PictureCreator.h"
#include "pictures/PostcardComposer.h"
#include "platform/graphics/Rasteriser.h"
#include "platform/graphics/TextBlock.h"
#include "platform/storage/Files.h"

namespace {

struct Exhibit {
    std::string caption;
    Sprite picture;
};

struct Grid {
    Vec2 picture;
    std::size_t columns, rows;
};

// A full item sheet is 12 * (144 + 12) + 12 = 1884 wide and 7 * (144 + 12 + 26) + 12 = 1286 high,
// within SheetScreen's 2200 by 1400. Check a changed grid or gap against that limit.
constexpr Grid PostcardGrid{PostcardSize, 4, 3}, ItemGrid{{144, 144}, 12, 7};
constexpr float Gap = 12, CaptionHeight = 26;
constexpr Color Paper{0.96f, 0.93f, 0.85f, 1};

Bitmap DrawSheet(std::span<const Exhibit> exhibits, const Grid& grid) {
    const Vec2 cell = grid.picture + Vec2(Gap, Gap + CaptionHeight);
    // The row count is rounded up: 13 items in 12 columns take (13 + 11) / 12 = 2 rows.
    const Vec2 size = cell * Vec2(grid.columns, (exhibits.size() + grid.columns - 1) / grid.columns) + Gap;
    DrawList sheet{.background = Paper};
    for (std::size_t i = 0; i < exhibits.size(); ++i) {
        const auto& [words, picture] = exhibits[i];
        // The first row has the highest y. With two rows of items the sheet is 376 high, and the
        // rows start at 194 and 12.
        const Vec2 corner(Gap + cell.x * (i % grid.columns), size.y - cell.y * (i / grid.columns + 1));
        sheet.Add(picture, {{}, picture.NativeSize()}, {{0, CaptionHeight}, grid.picture}, {.origin = corner},
                  Color::White());
        TextBlock caption;
        caption.Set(words, {.size = 16},
                    {.size = {grid.picture.x, CaptionHeight}, .alignment = {0.5f, 0.5f}, .smallestSize = 10});
        caption.Draw(sheet, {.origin = corner}, {.color = Color::Black()}, {});
    }
    return Rasterise(sheet, Size(size));
}

void Write(const std::string& stem, std::span<const Exhibit> exhibits, const Grid& grid) {
    // An empty list writes no file, and 100 items make pages of 84 and 16.
    for (int number = 1; !exhibits.empty(); ++number) {
        const auto page = exhibits.first(std::min(exhibits.size(), grid.columns * grid.rows));
        const std::string file = fmt::format("{}-{}.png", stem, number);
        if (!Files::Get().Replace(file, DrawSheet(page, grid).EncodePng()))
            throw std::runtime_error("cannot write " + file);
        fmt::print("{}\n", file);
        exhibits = exhibits.subspan(page.size());
    }
}

}  // namespace

void WriteSheets(const std::string& folder) {
    std::filesystem::create_directories(folder);
    const ScriptableDataBase& db = *SuperGameMaster::sDataBase;

    std::vector<Exhibit> things;
    for (const auto& item : db.ItemDB.data) things.push_back({item.name, item.img});
    for (const auto& keepsake : db.CollectDB.data) things.push_back({keepsake.name, keepsake.img});
    Write(folder + "/items", things, ItemGrid);

    // The frog's own row has the id that stands for no companion.
    for (const auto& traveller : db.PCharaDB.data) {
        std::vector<Exhibit> postcards;
        for (const auto& design : db.PictureDB.data)
            postcards.push_back(
                {design.name, Sprite::Of(PictureCreator::PictureCreate(design.id, traveller.id))});
        Write(fmt::format("{}/postcards-{}", folder, traveller.name), postcards, PostcardGrid);
    }
}
