#pragma once
#include "roster/registercard.h"

// The blocks of the personnel data sheet as data, drawn by the card design's steps
// (PrintCardRules, PrintCardCaptions, PrintCardValues).

// The person block at the top of page 1, 163 x 89 mm from (24, 14); its positions are absolute.
struct PersonBlockLayout {
    float left, top;
    int width, height;
    QList<CardRule> rules; // drawn at line width 1 after the outline
    QList<CardCaption> captions;
    QList<CardValue> values;
};
const PersonBlockLayout& PersonBlock();

// A boxed register row, 150 mm wide from x 30; its positions are relative to the row's top edge.
struct SheetRowLayout {
    QString name; // "V": the routines are PrintCardFrame_PersonnelV, PrintCardRecord_PersonnelV, ...
    QString title;
    int gap; // above the section's first row when it is not the first thing on its page
    int height;
    QList<CardRule> rules;
    QList<CardCaption> captions;
    QList<CardValue> values;
};
const SheetRowLayout& VehicleRow();
const SheetRowLayout& WeaponRow();
const SheetRowLayout& TrafficRow();
const SheetRowLayout& InterviewRow();
