// Placeholder definitions: replaced by the real implementation.
#include "core/TestLoadGame.h"

void TestLoadGame::start() {}
void TestLoadGame::onDestroy() {}
void TestLoadGame::btn1Click() {}
void TestLoadGame::btn2Click() {}
void TestLoadGame::btn3Click() {}
void TestLoadGame::btn4Click() {}
