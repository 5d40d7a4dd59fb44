#pragma once
#include <QSet>
#include <QStringList>
#include <QWidget>

class QFrame;
class QPushButton;
class QTableView;
class WordListModel;

// "Dictionary": the words of the custom spelling dictionary, read when the window opens and held
// in memory, sorted, while it is open. Add, Edit and Delete change that list (an empty list shows
// one empty row); the window notes the words it added and removed and, when it closes after a
// change, saves them into the file as the file is then, so that the words other workstations saved
// meanwhile stay. The spell checker then takes up the saved file. Buttons and keys as in the list
// windows (A, D or Delete, E, H, C; F1 and Esc), following the rights on the QuickText area.
class frmDictionary : public QWidget {
    Q_OBJECT
public:
    explicit frmDictionary(QWidget* parent = nullptr);

    QTableView* grid() const { return grdMain; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ReadFile();
    void FirstResize();
    bool Form_KeyDown(const QKeyEvent* event);
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdEdit_Click();
    void cmdHelp_Click();
    void closeWindow();
    void SaveToFile();
    // Asks for a word; empty when none was given or it was refused with a message.
    QString AskWord(const QString& word, int mode);
    void showError(const QString& message);
    int currentRow() const;
    void store(const QString& word);
    void drop(int row);
    void refresh(int selectRow);

    QFrame* picButton;
    QFrame* picGrid;
    QTableView* grdMain;
    WordListModel* m_model;
    QList<QPushButton*> m_buttons;

    QStringList mWords;
    QSet<QString> m_added;
    QSet<QString> m_removed;
    bool mListChanged = false;
    bool mFirstResize = true;
    bool m_closed = false;
};
