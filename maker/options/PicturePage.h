// What the Icon and Brand pages share: a file to open, a list of candidates and a preview of the chosen one.
#pragma once

#include "common/app/FileDialog.h"
#include "maker/options/OutputPage.h"

namespace qb::maker {

class OwnerDrawList;
class TBorderEdit;

class PicturePage : public OptionPage {
public:
    /// The file of the selected entry, or of the first when none is selected.
    ByteSpan SelectedStream() const { return Selected().Stream; }
    /// Adds the file that the edit names, without selecting it. When that fails, the user is told why.
    void AddNamedFile();

    void Load(const OptionSettings& settings) override;
    void Store(OptionSettings& settings) const override;

protected:
    struct Candidate {
        QPixmap Picture;
        Bytes Stream; // its file
    };

    /// The names of a page's components, and what else differs.
    struct Design {
        const char *Panel, *Edit, *Button, *ListLabel, *ListCaption, *List, *PreviewGroup;
        int ItemHeight;
        RememberedFile OptionSettings::*Setting;
    };

    PicturePage(QWidget* notebook, const Design& design, const HiddenTexts& texts);

    // Rows of the column.
    void AddFileRow();
    void AddListAndPreview(QWidget* preview);

    void AddCandidate(Candidate candidate);
    void SelectFirst();
    std::string FileName() const;

    /// With the page's filter.
    virtual TFileDialog CreateDialog() const = 0;
    virtual void AddFile(const std::string& fileName) = 0;
    virtual void ShowPreview(const Candidate& candidate) = 0;

    const HiddenTexts& texts_;

private:
    const Candidate& Selected() const;
    void OpenClick();
    void DrawItem(QPainter& painter, int index, const QRect& row) const;

    Design design_;
    TBorderEdit* edit_ = nullptr;
    OwnerDrawList* list_ = nullptr;
    std::vector<Candidate> candidates_; // one for each row of the list
    std::string folder_;
};

} // namespace qb::maker
