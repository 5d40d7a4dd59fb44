// A paste of 1,000,000 characters into a one-line box: Ours/Paste is Ctrl+V into a box with its
// rule as the program builds it (nine digits or capitals, the program's rules installed), against
// Bare/SetText, the same text set at once into a plain box of the same maximum length. The paste
// looks at no more of the text than the box can take, so both take about the same time.
#include "benchmain.h"

#include "core/ui/inputbox.h"
#include "core/ui/textstartrule.h"
#include "core/ui/typingrule.h"
#include "core/ui/wheelrule.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLength = 1'000'000;
constexpr int kBoxLength = 9;

QString Text() {
    return QString("ab/12-cd").repeated(kLength / 8);
}

void OursPaste(benchmark::State& state) {
    QLineEdit box;
    FilterKeys(&box, kBoxLength, true, "ABCDEFGHIJKLMNOPQRSTUVWXYZ ");
    TypeUpperCase(&box);
    QGuiApplication::clipboard()->setText(Text());
    for (auto _ : state) {
        box.clear();
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::sendEvent(&box, &paste);
        benchmark::DoNotOptimize(box.text());
    }
    if (box.text() != "AB12CDAB1")
        state.SkipWithError("the box did not take the paste as its rule says");
}

void BareSetText(benchmark::State& state) {
    QLineEdit box;
    box.setMaxLength(kBoxLength);
    const QString text = Text();
    for (auto _ : state) {
        box.clear();
        box.setText(text);
        benchmark::DoNotOptimize(box.text());
    }
}

} // namespace

BENCHMARK(OursPaste)->Name("Ours/Paste")->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSetText)->Name("Bare/SetText")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv, [] {
        InstallWheelRule();
        InstallTextStartRule();
        InstallTypingRule();
    });
}
