/*
 * Turns a row of the picture table into a finished bitmap. ComposePostcard finds the row and hands
 * it to a short-lived Composer, which resolves names to layers and poses through the master
 * tables, loads their images and blends them into a PostcardCanvas from back to front. Random
 * sets, a stray for each layer and one shift for the whole scene vary the result. Art that can't
 * be found is left out and the rest is still painted.
 */
#include "pictures/PostcardComposer.h"

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "foundation/collections/ListExtensions.h"
#include "pictures/PostcardCanvas.h"
#include "platform/assets/Assets.h"
#include "platform/core/Journal.h"
#include "platform/device/Dice.h"

namespace {

using LocalApplication::ListExtensionsLocal::Get;

using Artwork = std::shared_ptr<const Bitmap>;
using Layer = PictureBackDataFormat;

// A real key in the character table, unlike the -1 that stands for an unknown pose in ChoosePose.
constexpr int FrogId = -1;

const ScriptableDataBase& Tables() {
    return *SuperGameMaster::sDataBase;
}

// Null when there is no such sprite; Place and ComposePostcard both skip a null image.
Artwork LoadImage(std::string_view path) {
    const Sprite sprite = Assets::Get().FindSprite(path);
    return sprite ? sprite.texture->Pixels() : nullptr;
}

// Nothing when no random set has the name.
std::optional<std::string> DrawMember(std::string_view setName) {
    const auto set = Tables().get_PictureRandomDB_forRandom(setName);
    if (!set || set->setName.empty()) return std::nullopt;
    // The upper bound is exclusive, so the size itself is never drawn as an index.
    return set->setName[Dice::Get().Range(0, static_cast<int>(set->setName.size()))];
}

// A whole distance from 0 to reach, then a coin toss for its sign. A reach of 5 gives -5 to 5,
// with 0 twice as likely as each other value, since both signs lead to it.
int DrawShift(float reach) {
    const int distance = Dice::Get().Range(0, static_cast<int>(reach) + 1);
    return Dice::Get().Range(0, 2) == 1 ? -distance : distance;
}

Vec2 DrawStray(const Layer& layer) {
    // The four numbers go together as up, down, left and right; a list of another length means
    // that the layer stays put.
    if (layer.rndPos.size() != 4) return {};
    const int up = layer.rndPos[0], down = layer.rndPos[1], left = layer.rndPos[2], right = layer.rndPos[3];
    return {Dice::Get().Range(-left, right), Dice::Get().Range(-down, up)};
}

class Composer {
public:
    Composer(PostcardCanvas& canvas, const PictureDataFormat& design, int charaId, bool rndFix)
        : canvas(canvas), design(design), charaId(charaId), rndFix(rndFix) {}

    // What is painted later covers what came before, so the characters stand between the back and
    // the front layers.
    void Paint() {
        const auto back = ChooseLayers(design.backImage, Side::Back);
        const auto front = ChooseLayers(design.frontImage, Side::Front);
        // Drawn once and added to each position in Place, so layers and characters move together.
        // rndFix holds back this shift and the layers' strays, but not the draws from random sets.
        if (!rndFix && design.view != Vec2(0)) shift = {DrawShift(design.view.x), DrawShift(design.view.y)};
        PaintLayers(back);
        PaintCharacters();
        PaintLayers(front);
    }

private:
    NAMED_MEMBER_ENUM(Side, Back, Front);

    // Keeps the order of the names, which becomes the order of painting. The pointers lead to rows
    // of the table, which must stay in place until PaintLayers is done.
    std::vector<const Layer*> ChooseLayers(const std::vector<std::string>& names, Side side) const {
        std::vector<const Layer*> layers;
        for (const auto& name : names) {
            if (name.empty()) continue;
            // In a design with random sets, the name is that of a set and the layer is one of its
            // members; otherwise it is the layer itself.
            auto chosen = design.randomSet ? DrawMember(name) : name;
            // Only in front may plain layers stand among random sets.
            if (!chosen && side == Side::Front) chosen = name;
            if (const Layer* layer = chosen ? Tables().PBackDB.Find(&Layer::name, *chosen) : nullptr)
                layers.push_back(layer);
            else
                Journal::Warning("[PictureCreator] 背景画像({})が見つかりませんでした： [{}] {}", side,
                                 design.id, name);
        }
        return layers;
    }

    void PaintLayers(const std::vector<const Layer*>& layers) {
        for (const Layer* layer : layers) {
            // One stray for the whole layer, so that the images it consists of stay aligned.
            const Vec2 at = layer->fixPos + (rndFix ? Vec2(0) : DrawStray(*layer));
            for (const auto& path : layer->path) Place(LoadImage(path), at);
        }
    }

    // Without a pose for this companion the frog is painted alone, in its separate solo pose and
    // place.
    void PaintCharacters() {
        const std::string companionPose = Get(design.travelerPose, charaId, {});
        if (companionPose.empty()) {
            Place(FrogImage(design.frogPose_s),
                  design.frogPose_s.empty() ? design.frogPos : design.frogPos_s);
            return;
        }
        const Artwork frog = FrogImage(design.frogPose);
        const Artwork companion = CompanionImage(companionPose);
        // A frog position meant for this companion takes precedence; PICTURE_NOSET_POS marks that
        // there is none.
        const Vec2 beside = Get(design.refrogPos, charaId, Define::PICTURE_NOSET_POS);
        const Vec2 companionAt = Get(design.travelerPos, charaId, Vec2(0));
        // With priority the companion is painted first and the frog may cover it; without, the
        // companion comes out on top.
        if (design.priority) Place(companion, companionAt);
        Place(frog, beside == Define::PICTURE_NOSET_POS ? design.frogPos : beside);
        if (!design.priority) Place(companion, companionAt);
    }

    // The path of the character's image in that pose.
    std::optional<std::string> ChoosePose(const PictureCharaDataFormat* character,
                                          const std::string& pose) const {
        const auto chosen = design.randomSet ? DrawMember(pose) : pose;
        const int index = chosen ? Tables().search_PictureCharaDB_posePathIndex_forPoseName(*chosen) : -1;
        // Covers three cases: no such character, no random set of that name, or a pose name that
        // the table doesn't know.
        if (!character || index == -1) return std::nullopt;
        return Get(character->posePath, index, {});
    }

    Artwork FrogImage(const std::string& pose) const {
        const auto path = ChoosePose(Tables().PCharaDB.Find(FrogId), pose);
        const Artwork image = path ? LoadImage(*path) : nullptr;
        // Without random sets a missing pose passes silently. A path whose image doesn't load is
        // logged in either case.
        if (!path && design.randomSet)
            Journal::Warning("[PictureCreator] かえる画像が見つかりませんでした： [{}] {} (Random：True)",
                             design.id, pose);
        if (path && !image)
            Journal::Warning("[PictureCreator] かえるの画像 Resource が見つかりませんでした： [{}] {}",
                             design.id, *path);
        return image;
    }

    Artwork CompanionImage(const std::string& pose) const {
        // May be null for an unknown charaId; ChoosePose accepts that, and the warning then shows
        // an empty name.
        const PictureCharaDataFormat* companion = Tables().PCharaDB.Find(charaId);
        const auto path = ChoosePose(companion, pose);
        const Artwork image = path ? LoadImage(*path) : nullptr;
        if (!path && design.randomSet)
            Journal::Warning("[PictureCreator] 旅仲間「{}」({}) の画像が見つかりませんでした： [{}] {}",
                             companion ? companion->name : "", charaId, design.id, pose);
        if (path && !image)
            Journal::Warning("[PictureCreator] 旅仲間の画像 Resource が見つかりませんでした： [{}] {} / {}",
                             design.id, charaId, *path);
        return image;
    }

    // Positions count from the centre: (0, 0) with no shift puts the image in the middle of the
    // canvas.
    void Place(const Artwork& image, Vec2 at) {
        if (image)
            canvas.MargeColor(
                *image, canvas.GetPivotPos(image->Dimensions(), at + shift, PostcardCanvas::Pivot::Center));
    }

    PostcardCanvas& canvas;
    const PictureDataFormat& design;
    const int charaId;
    const bool rndFix;
    // Moves the whole scene.
    Vec2 shift{};
};

}  // namespace

Bitmap ComposePostcard(int setId, int charaId, bool rndFix) {
    PostcardCanvas canvas(PostcardSize);
    if (const PictureDataFormat* design = Tables().PictureDB.Find(setId))
        Composer(canvas, *design, charaId, rndFix).Paint();
    else
        Journal::Warning("[PictureCreator] There is no picture {}", setId);
    // Goes to the canvas directly and last, so it lies over everything and isn't moved by the
    // scene's shift.
    if (const Artwork frame = LoadImage("Picture/photo_frame")) canvas.MargeColor(*frame, {0, 0});
    return canvas.ToBitmap();
}
