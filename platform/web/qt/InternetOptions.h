// What the user lets pages do, in every program that shows them, and the box in which that is chosen.
#pragma once

class QWidget;

namespace qb {

struct InternetOptions {
    bool RunScripts = true;
    bool ShowPictures = true;

    static InternetOptions Load();
    void Save() const;
};

/// What is confirmed holds for the pages loaded from then on.
void ShowInternetOptionsBox(QWidget& owner);

} // namespace qb
