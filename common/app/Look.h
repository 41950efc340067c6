// The look that the maker's windows share: font, menu painters and image lists.
#pragma once

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <deque>

namespace qb::maker {

/// True under Qt's plain style, which stands for a desktop without visual themes.
bool IsClassicLook();

/// Gives a form the menu font and its menu painter. Every form calls it once its components exist.
void StyleForm(QWidget* form);
/// Labels with a font of their own keep its size and style, and take the menu font's face.
void UseSystemFont(QWidget& form);

/// Records which controls of a form are painted in the maker's style. The painting is the Qt style's.
struct TXPMenu {
    enum class Kinds { MenusOnly, AllControls };

    QPointer<QWidget> Form;
    Kinds Painted = Kinds::AllControls;

    void Activate() const;
};

class TXPItems {
public:
    TXPMenu& Add(TXPMenu painter) { return items_.emplace_back(std::move(painter)); }
    void Clear() { items_.clear(); }

private:
    std::deque<TXPMenu> items_;
};

/// Owns every painter that StyleForm has made.
extern TXPItems XPItems;

/// Square pictures of one size.
struct TImageList {
    int Size = 16;
    std::vector<QIcon> Images;

    /// A null icon when there is no such image.
    QIcon operator[](int index) const;
};

/// Cuts a bitmap resource into images. The colour of its top-left pixel is transparent.
void AddResourceBitmap(int resource, TImageList& list);

} // namespace qb::maker
