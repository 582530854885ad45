#pragma once
// The Help tab's guide to a cup day. Its text is docs/guide-journee.md of the repository,
// built into the resources, so the tab and the repository never tell two stories.
#include <QString>

class QTextBrowser;

namespace GuideJournee {

// The guide's Markdown text, empty if the resources lack it.
QString texte();

// Shows the guide in `vue`, rendered from its Markdown.
void afficher(QTextBrowser *vue);

}  // namespace GuideJournee
