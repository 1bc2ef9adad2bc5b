REM A batch file of the sample tree
DIR /W
