// The words of an HTML page, without its looks, scripts and pictures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct PageText {
    struct Block {
        enum class Kind { Paragraph, Heading, Item };

        Kind kind = Kind::Paragraph;
        std::string text;

        bool operator==(const Block&) const = default;
    };

    // A longer paragraph is split, and a longer page ends in an ellipsis, so that no page can stall the game.
    static constexpr std::size_t LongestBlock = 1500, MostBlocks = 600;

    // Makes the best of any text, however malformed.
    static PageText FromHtml(std::string_view html);

    std::string title;
    std::vector<Block> blocks;
};
