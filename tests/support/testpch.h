#pragma once
#include "pch.h"
#include <QtTest>
#include <gtest/gtest.h>
