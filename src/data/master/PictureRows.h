// The rows that postcards are composed from. Positions are pixels from the postcard's centre, y upwards.
#pragma once

#include <string>
#include <vector>

#include "data/master/Enums.h"
#include "platform/core/Math.h"

struct PictureDataFormat {
    int id = 0;
    std::string name;
    Picture::Type type{};
    // The largest random shift of the whole scene.
    Vec2 view{};
    // The layers and poses below name random sets.
    bool randomSet = false;
    std::vector<std::string> backImage, frontImage;
    // The frog is drawn over its companion.
    bool priority = false;
    // The forms that end in _s are for the frog alone.
    std::string frogPose, frogPose_s;
    // By companion id; a companion without a pose stays out of the picture.
    std::vector<std::string> travelerPose;
    Vec2 frogPos{}, frogPos_s{};
    // By companion id: where it stands, and where the frog stands beside it.
    std::vector<Vec2> travelerPos, refrogPos;
};

// A layer.
struct PictureBackDataFormat {
    int id = 0;
    std::string name;
    std::vector<std::string> path;
    Vec2 fixPos{};
    // Empty, or how far the layer may stray up, down, left and right.
    std::vector<int> rndPos;
};

// A companion, or with id -1 the frog.
struct PictureCharaDataFormat {
    int id = 0;
    std::string name;
    Node::WayType wayType{};
    // Per name of the table's poseNameList.
    std::vector<std::string> posePath;
};

struct PictureTagDataFormat {
    int id = 0;
    Picture::TagType tagType{};
    std::string tag;
    // Names of pictures; of other tags for the TagSet_ kinds.
    std::vector<std::string> picName;
};

struct PictureRandomDataFormat {
    int id = 0;
    Picture::RndType rndType{};
    std::string set;
    std::vector<std::string> setName;
};
