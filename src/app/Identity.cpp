/*
 * Builds the game's identity on the first call and returns that same object ever after.
 */
#include "app/Identity.h"

const ProgramIdentity& GameIdentity() {
    static const ProgramIdentity Identity{
        .name = "Pondtrail", .identifier = "org.pondtrail.Pondtrail", .fileName = "pondtrail"};
    return Identity;
}
