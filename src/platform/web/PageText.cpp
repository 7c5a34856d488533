/*
 * Parses HTML with libxml2 and walks the tree depth first, gathering text into one buffer.
 * Elements that form a block flush the buffer before and after their children, so each stretch of
 * words becomes a block of the kind in force around it. Inline elements merely add to the buffer.
 */
#include "platform/web/PageText.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/core/Utf8.h"

namespace {

using Kind = PageText::Block::Kind;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, name) > 0;
}

std::string_view AsText(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Walks the tree, gathering words until an element ends the block that they belong to.
class Reader {
public:
    void ReadAll(const xmlNode* first, Kind kind) {
        for (const xmlNode* node = first; node; node = node->next) {
            if (node->type == XML_TEXT_NODE) Gather(AsText(node->content));
            if (node->type == XML_ELEMENT_NODE) ReadElement(*node, kind);
        }
    }

    void EndBlock(Kind kind) {
        // Lengths count code points, so a split never falls inside a UTF-8 sequence. Empty text
        // adds no block, which lets nested elements flush as often as they like.
        const std::u32string text = Utf8::Decode(TakeWords());
        for (std::u32string_view rest = text; !rest.empty();) {
            auto length = rest.size();
            // Splits after the last space among the first 1500 characters: a space at index 1490
            // gives a piece of 1491. Without a space, rfind returns npos and the minimum makes the
            // piece exactly 1500.
            if (length > PageText::LongestBlock)
                length =
                    std::min(rest.rfind(U' ', PageText::LongestBlock - 1), PageText::LongestBlock - 1) + 1;
            Add({kind, Utf8::Encode(rest.substr(0, length))});
            rest.remove_prefix(length);
        }
    }

    PageText page;

private:
    void ReadElement(const xmlNode& element, Kind outer) {
        const std::string_view name = AsText(element.name);
        if (IsOneOf(name, {"script", "style", "template", "svg", "select"})) return;
        if (name == "br") {
            // Trimming takes away an earlier line break too, so several in a row count as one, and
            // none can start a block.
            TrimWords();
            if (!words.empty()) words += '\n';
        } else if (name == "title") {
            // Words from before the title are flushed first, or they would become part of it. The
            // title's own words are taken without making a block.
            EndBlock(outer);
            ReadAll(element.children, outer);
            page.title = Utf8::Encode(Utf8::Decode(TakeWords()).substr(0, PageText::LongestBlock));
        } else if (IsOneOf(name, {"h1", "h2", "h3", "h4", "h5", "h6", "dt"})) {
            ReadBlock(element, outer, Kind::Heading);
        } else if (name == "li") {
            ReadBlock(element, outer, Kind::Item);
        } else if (IsOneOf(name, {"p", "div", "section", "article", "header", "footer", "nav", "main", "ul",
                                  "ol", "dd", "tr", "pre", "blockquote", "hr", "address"})) {
            ReadBlock(element, outer, outer);
        } else {
            ReadAll(element.children, outer);
            // Keeps neighbouring cells of a row apart: cells "1" and "2" read "1 2".
            if (name == "td" || name == "th") Gather(" ");
        }
    }

    void ReadBlock(const xmlNode& element, Kind outer, Kind kind) {
        // Words gathered so far belong to the surrounding kind. In a div, "a", a heading "b" and
        // then "c" give a paragraph, a heading and a paragraph.
        EndBlock(outer);
        ReadAll(element.children, kind);
        EndBlock(kind);
    }

    // A run of white space counts as one space.
    void Gather(std::string_view text) {
        for (const char c : text) {
            // Without the cast, bytes of a multibyte character could be negative where char is
            // signed, and would pass for white space.
            if (static_cast<unsigned char>(c) > ' ')
                words += c;
            else if (!words.empty() && words.back() != ' ' && words.back() != '\n')
                words += ' ';
        }
    }

    void TrimWords() { words.erase(words.find_last_not_of(" \n") + 1); }

    std::string TakeWords() {
        TrimWords();
        return std::exchange(words, {});
    }

    void Add(PageText::Block block) {
        // From the 601st block on, the last place is overwritten with the ellipsis, so the list
        // stays at 600.
        if (page.blocks.size() < PageText::MostBlocks)
            page.blocks.push_back(std::move(block));
        else
            page.blocks.back() = {Kind::Paragraph, "…"};
    }

    std::string words;
};

}  // namespace

PageText PageText::FromHtml(std::string_view html) {
    // Left to itself, the parser takes a page that names no encoding for Latin-1.
    const bool isUtf8 = Utf8::Encode(Utf8::Decode(html)) == html;
    const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, isUtf8 ? "UTF-8" : nullptr,
                       HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING),
        xmlFreeDoc);

    Reader reader;
    if (document) reader.ReadAll(document->children, Kind::Paragraph);
    // Flushes words that stand after the last block element or outside any.
    reader.EndBlock(Kind::Paragraph);
    return std::move(reader.page);
}
