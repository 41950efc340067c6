#include "common/text/Consts.h"

namespace qb::maker {

std::string HomeAddress = BuiltInHomeAddress;

std::array<std::string, MakerTextCount> Strings = {
    "\"%s\" is not an valid qbk file!",
    "\"%s\" are corrupt!",
    "This page are corrupt!",
    "",
    "",
    "This file require password.",
    "Check for update error!",
    "You've already used the latest version.",
};

ViewStringTable ViewStrings = {
    "&File",
    "&Back",
    "&Forword",
    "&Refresh",
    "&Homepage",
    "Page &Setup",
    "Print Pre&view",
    "&Print",
    "E&xit",
    "&Edit",
    "Content &List",
    "Select &All",
    "&Copy",
    "&Find",
    "Font Size",
    "Smalles&t",
    "&Small",
    "&Middle",
    "&Larger",
    "Lar&gest",
    "Bookmark",
    "&Add To Bookmarks",
    "&Delete Bookmarks",
    "&Tools",
    "Clear &History",
    "Clear &Cashe",
    "Internet &Options",
    "&Properties",
    "&Help",
    "&About",
    "&Export To",
    "&Html Files",
    "&All Files",
    "Please select output folder.",
    "%d files was extracted!",
    "&Scroll",
    "&Option",
    "Auto-scroll Intervel (Half Seconds):",
    "Auto-scroll Size (Pixels):",
    "Auto-scroll window",
    "Invalid Digit",
    "Ok",
    "Extract %s",
};

} // namespace qb::maker
