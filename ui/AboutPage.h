#pragma once

class QWidget;

namespace tw {

// Fills the page "About me": the picture `Image1` at the top left, the splitter `Splitter2` and
// the read-only text `RichEdit1` taking the rest of the page. The page must have no layout yet;
// it may be shown already. Nothing reads the page afterwards.
void buildAboutPage(QWidget* page);

}  // namespace tw
