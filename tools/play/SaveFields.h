// The live save record as text, for `expect FIELD VALUE`.
//
//     CloverPoint          a field; an enumeration is a number, a date is 2024-03-09 07:05:09
//     bagList              a list of plain values, joined by commas
//     MailList.size        a list's length; album_Path and tmpPictureId count the picture files
//     MailList[0].opened   an element, and a field of it
//     album_Order          the album's pictures, each as its rank by age: 0,1,2 until one is moved
//     album_Opens          how many of the album's pictures can be read and decoded
//     stock[1000]          how many of that item the player holds
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Nothing for a name that leads nowhere, and before a record is loaded.
std::optional<std::string> SaveField(std::string_view name);
